// PalkeV100 (Panamá): the family's field actions and its guard code. The
// Venezuelan family speaks the same protocol and borrows the helpers below.
#pragma once
#include <string>
#include <vector>

namespace PalkeV100 {

// Guard code of the privileged commands: computed over the opcode written in
// decimal followed by the command's other fields as they are sent.
unsigned GenKeyPanama(const char* const* Textos, int N);

int Action_TasaIva(unsigned char CodOper, char* Buffer);
int Action_SetIVARates(unsigned char CodOper, char* Buffer);
int ActionPrintText(unsigned char CodOper, char* Buffer);
int ActionProgText(unsigned char CodOper, char* Buffer);
int ActionInitEprom(unsigned char CodOper, char* Buffer);
int ActionKillEprom(unsigned char CodOper, char* Buffer);

// ---- helpers shared with VendaV100 ------------------------------------------

// What a working buffer of the guarded dialogs holds: longer answers are cut.
const size_t MAX_RESPUESTA = 99;

// Asks Prompt as it is (it carries its own line ends) and keeps at most Max
// characters of the answer.
std::string PedirCampo(const char* Prompt, size_t Max = MAX_RESPUESTA);

// The attribute menus: "d", "c", "e" (and "b" when Borrar) in either case.
int PedirAtributo(char* Buffer, bool Borrar);

typedef unsigned (*GuardFunction)(const char* const* Textos, int N);

// Writes Campos separated by FS, then FS and the guard code computed by Guard
// over the opcode in decimal and Campos; answers the bytes written. Nothing
// is written when the whole does not fit the command.
int EscribirConGuarda(char* Buffer, unsigned char CodOper, const std::vector<std::string>& Campos,
                      GuardFunction Guard);

}  // namespace PalkeV100
