// The conversation: trace lines in, blocks out. Exchanges are put together
// per link from the frame sent to its result; problems are found as they
// show; the summary is drawn at the end. Memory stays bounded: only the
// exchanges in progress, one pending doubt per place, and capped lists.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "traza/informe.h"
#include "traza/linea.h"

namespace traza {

// The model a trace names in a version answer (or a status answer of the
// models that answer their name there); -1 while none.
int ModeloDeLinea(const Linea& L);

class Conversacion {
public:
    // Version: the model's id (catalogue); SoloEnlace: foreign lines skipped.
    Conversacion(int Version, Salida* Destino, bool SoloEnlace);
    ~Conversacion();
    void Leer(const Linea& L, const std::string& Donde);
    // A file ended; Cortado when its last line had no line end.
    void FinDeArchivo(const std::string& Archivo, bool Cortado);
    // Problems with the input (unreadable lines, long lines, CR LF).
    void Aviso(const std::string& Texto);
    // What the summary says of the reading itself (the model, the lines).
    void Nota(const std::string& Texto);
    void Terminar();

    struct Estado;  // what is kept between lines

private:
    Estado* E;
};

}  // namespace traza
