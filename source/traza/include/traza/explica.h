// A command and its answer explained by the model's catalogue: the command's
// name, each field named by the builder's prompt, the answer's fields named
// as the detail view names them, the status words bit by bit.
#pragma once
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "traza/informe.h"

namespace traza {

// The command set's row of a command body (opcode and fields): among the
// rows of its opcode, the one whose fixed tail the body ends with, with the
// form and answer names this model takes (as the bench adapts it). False
// when the model has none.
bool FilaDeComando(int Version, const std::string& Cuerpo, COMMANDSET* Fila);

// "Status Fiscal [2A]", or "comando 2A" for an opcode the model lacks.
std::string NombreDeComando(int Version, const std::string& Cuerpo);

// Bytes of a frame (from the printer or the POS) as UTF-8: the printer's
// code page is CP850, so every byte from 0x80 up is read in it, as the
// bench shows them; control bytes are named as the trace names them.
std::string Legible(const std::string& Bytes);

// A line that is not the link's (the bench's own, a person's note): UTF-8
// where it is UTF-8, CP850 elsewhere.
std::string LineaLegible(const std::string& Texto);

// The fields of a body (opcode first) split at FS.
std::vector<std::string> CamposDeComando(const std::string& Cuerpo);

void ExplicarComando(int Version, const std::string& Cuerpo, std::vector<Renglon>* Out);

// Answer: the text after the opcode and its FS (the two status words first).
// Campos gets the answer's fields with their names (for the reader's own
// bookkeeping), Out the explanation.
struct CampoNombrado {
    std::string Nombre;
    std::string Valor;
};
void ExplicarRespuesta(int Version, const std::string& Cuerpo, const std::string& Respuesta,
                       std::vector<Renglon>* Out, std::vector<CampoNombrado>* Campos);

// The two status words of an answer text, false when it has none.
bool PalabrasDeEstado(const std::string& Respuesta, unsigned short* Impresor,
                      unsigned short* Fiscal);

}  // namespace traza
