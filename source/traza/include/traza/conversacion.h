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

// What the reader is asked to show.
struct Opciones {
    bool SoloEnlace = false;   // foreign lines skipped
    bool Crudo = false;        // each exchange's own trace lines under it
    // Only blocks inside these (any side -1 for no bound): the stamp in
    // milliseconds from 1-1-2000, the link handle, the command's opcode.
    long long DesdeMs = -1, HastaMs = -1;
    int Enlace = -1;
    int Comando = -1;
    // Only the exchanges of the document with this number, once an answer
    // of the document gives it (leading zeros aside); "" for all.
    std::string Documento;
};

class Conversacion {
public:
    // Version: the model's id (catalogue).
    Conversacion(int Version, Salida* Destino, const Opciones& Op);
    ~Conversacion();
    // Archivo and Numero: where the line is, for the report.
    void Leer(const Linea& L, const std::string& Archivo, long long Numero);
    // A file ended; Cortado when its last line had no line end.
    void FinDeArchivo(const std::string& Archivo, bool Cortado);
    // Problems with the input (unreadable lines, long lines, CR LF).
    void Aviso(Severidad Sev, const std::string& Texto);
    // What the summary says of the reading itself (the model, the lines).
    void Nota(const std::string& Texto);
    void Terminar();

    struct Estado;  // what is kept between lines

private:
    Estado* E;
};

}  // namespace traza
