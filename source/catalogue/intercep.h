// Per-version variants of family commands.
#pragma once
#include "catalogue/modelos.h"

struct CMD_INTERCEPTADO {
    unsigned char CodOper;  // 0 ends the table
    const int* Versiones;   // ended by 0; only the first six are examined
    const Formatos* Formato;
    const char* const* Respuestas;
};

extern const CMD_INTERCEPTADO CmdIntercepted[];

// Adapts Row to the model in use (form and answer names may be replaced in
// Row, which is the caller's per-run copy of the family row) and answers the
// opcode to send, or 0 when nothing is to be sent.
unsigned char Intercept(int Version, COMMANDSET& Row);
