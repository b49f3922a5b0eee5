// The builder: a command's frame from its opcode, its form and the answers
// typed to each field.
#pragma once
#include "catalogue/modelos.h"

void MakeCommand(unsigned char Oper, const Formatos* Form, const char* ExtraInfo,
                 const char* const* Respuestas);
// Builds one frame into Buffer (Size bytes) from an opcode, a form and a
// fixed tail, asking each field; answers the frame length, or -1 when the
// frame would not fit.
int BuildFrame(unsigned char Oper, const Formatos* Form, const char* ExtraInfo,
               char* Buffer, int Size);
