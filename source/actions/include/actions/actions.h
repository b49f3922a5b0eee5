// Field actions: small dialogs that fill fields of a command while it is
// being built. Each takes the opcode and a write position in the command
// buffer and answers the number of bytes it wrote there.
#pragma once
#include <ctime>
#include <string>
#include "catalogue/modelos.h"

// The dialog a form row names, or nullptr when it names none.
FieldAction FieldActionOf(FormAction Action);

// Generic actions
int ActionText(unsigned char CodOper, char* Buffer);
int ActionRichText(unsigned char CodOper, char* Buffer);
int ActionProgText(unsigned char CodOper, char* Buffer);
int ActionFecha(unsigned char CodOper, char* Buffer);
int ActionHora(unsigned char CodOper, char* Buffer);

// The default texts of ActionFecha (AAMMDD) and ActionHora (HHMMSS) for a
// given local time.
std::string TextoFecha(const std::tm& t);
std::string TextoHora(const std::tm& t);

// Room left for the actions. The builder tells where its command buffer
// ends (one past its last byte); an action never writes there, and keeps
// one byte for the terminating zero. Without a limit an action writes what
// its dialog allows (at most 301 bytes).
void SetActionBufferEnd(const char* End);
// Writes Len bytes at Buffer and answers Len. When they do not fit before
// the end of the command buffer, says so, waits for a key and abandons the
// command as ESC does (ESCPressedException): nothing is sent.
int ActionWrite(char* Buffer, const char* Data, int Len);

// A menu choice read like atoi would, but without its overflow: a long run of
// digits only has to stay out of range, not wrap into it.
long LeerNumero(const char* Texto);

// Individual configuration dialogs (item lists per family and model) are
// declared in actions/config.h.
