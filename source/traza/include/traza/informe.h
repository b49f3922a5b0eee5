// What the reader hands to a report: blocks (one exchange, one link event,
// one foreign line) as they are decoded, then the problems and the summary.
// The text and the HTML reports draw the same blocks.
#pragma once
#include <string>
#include <vector>

namespace traza {

// How much a finding matters: an error is something that went wrong (the
// exit status says so), a warning something to look at, a note what support
// should know but is no fault.
enum Severidad { SEV_ERROR, SEV_AVISO, SEV_NOTA };

// "error", "aviso", "nota".
const char* NombreSeveridad(Severidad S);

struct Hallazgo {
    Severidad Sev;
    std::string Texto;
};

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
    long long Linea = 0;         // the trace line it begins on (0 when none)
    std::string Archivo;         // the file that line is in
    long long Ms = -1;           // its stamp (milliseconds from 1-1-2000), -1 when none
    int Enlace = -1;             // its link handle
    int Comando = -1;            // its command's opcode
    std::string Documento;       // the number of the document it belongs to, when known
    std::string Titulo;
    std::string Etiqueta;        // when, where and what, for the list of problems
    std::vector<Renglon> Detalle;
    std::vector<Hallazgo> Problemas;
    std::vector<std::string> Crudo;  // the trace's own lines (--crudo)
    // The worst of its findings, or SEV_NOTA + 1 when it has none.
    int Peor() const;
};

struct Problema {
    long long Bloque;   // the block it belongs to, 0 for the whole trace
    Severidad Sev;
    std::string Texto;
};

// How many findings of each severity.
struct Totales {
    long long Errores = 0, Avisos = 0, Notas = 0;
    long long Todos() const { return Errores + Avisos + Notas; }
};

struct Seccion {
    std::string Titulo;
    std::vector<std::string> Renglones;
};

class Salida {
public:
    virtual ~Salida() {}
    virtual void Escribir(const Bloque& B) = 0;
    // Problems beyond those listed are only counted (Cuenta).
    virtual void Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                          const std::vector<Seccion>& Resumen) = 0;
};

}  // namespace traza
