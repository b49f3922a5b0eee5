// What the reader hands to a report: blocks (one exchange, one link event,
// one foreign line) as they are decoded, then the problems and the summary.
// The text and the HTML reports draw the same blocks.
#pragma once
#include <string>
#include <vector>

namespace traza {

struct Renglon {
    int Nivel;          // indentation, 0 the block's own lines
    std::string Texto;  // UTF-8
};

enum ClaseBloque {
    BLOQUE_INTERCAMBIO,  // a command and its answer
    BLOQUE_EVENTO,       // a link event outside an exchange
    BLOQUE_AJENA         // a line that is not the link's, as it was
};

struct Bloque {
    ClaseBloque Clase = BLOQUE_EVENTO;
    long long Numero = 0;        // of the block in the report, for links to it
    bool Falla = false;          // the exchange's result was not 0
    std::string Titulo;
    std::vector<Renglon> Detalle;
    std::vector<std::string> Problemas;
};

struct Problema {
    long long Bloque;   // the block it belongs to, 0 for the whole trace
    std::string Texto;
};

struct Seccion {
    std::string Titulo;
    std::vector<std::string> Renglones;
};

class Salida {
public:
    virtual ~Salida() {}
    virtual void Escribir(const Bloque& B) = 0;
    // Problems beyond those listed are only counted (Total).
    virtual void Terminar(const std::vector<Problema>& Problemas, long long Total,
                          const std::vector<Seccion>& Resumen) = 0;
};

}  // namespace traza
