// Reading whole traces: the files one after the other, the model found in
// them when it was not given, the conversation drawn into a report.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "traza/conversacion.h"
#include "traza/informe.h"

namespace traza {

struct Entrada {
    std::string Nombre;  // for messages ("entrada estándar" for stdin)
    std::FILE* Archivo;
};

// Lines kept while the model is looked for: past this much text without a
// version answer the trace must be read with -m.
const size_t MaxEsperaModelo = 8 * 1024 * 1024;

struct Resultado {
    int Version = -1;          // the model used
    bool ModeloHallado = false;
    long long Lineas = 0;
    Totales Hallazgos;         // the findings by severity
    std::string Error;         // set when nothing could be read (no model...)
};

// Reads every entry. Version is the model's id, or -1 to take it from the
// trace; Crear gives the report once the model is known.
// A file none of whose lines is the link's is not a trace (Error says so).
Resultado LeerTrazas(const std::vector<Entrada>& Entradas, int Version, const Opciones& Op,
                     const std::function<Salida*(int Version)>& Crear);

}  // namespace traza
