// Field actions: small dialogs that fill fields of a command while it is
// being built. Each takes the opcode and a write position in the command
// buffer and answers the number of bytes it wrote there.
#pragma once

// Generic actions
int ActionText(unsigned char CodOper, char* Buffer);
int ActionRichText(unsigned char CodOper, char* Buffer);
int ActionProgText(unsigned char CodOper, char* Buffer);
int ActionFecha(unsigned char CodOper, char* Buffer);
int ActionHora(unsigned char CodOper, char* Buffer);

// Individual configuration dialogs (item lists per family and model) are
// declared in actions/config.h.
