// VendaV100 (Venezuela): the family's field actions, its guard code and the
// decommissioning form that the bench's own "!" sends for these printers.
#pragma once
#include "catalogue/modelos.h"

namespace VendaV100 {

// Guard code of the privileged commands; not the Panamanian computation.
unsigned GenKeyVenezuela(const char* const* Textos, int N);

int Action_TasaIva(unsigned char CodOper, char* Buffer);
int Action_SetIVARates(unsigned char CodOper, char* Buffer);
int Action_SetFiscalCategory(unsigned char CodOper, char* Buffer);
int ActionProgText(unsigned char CodOper, char* Buffer);
int ActionInitEprom(unsigned char CodOper, char* Buffer);
int ActionKillEprom(unsigned char CodOper, char* Buffer);

// Answer names of the status request (0x38) for its query kind (the first
// character of the request's field), or nullptr for a kind it does not know.
const char* const* RespuestasStatus(char Consulta);

// Decommissioning (0xB1): one row, filled by ActionKillEprom.
extern const Formatos KillEprom[];

}  // namespace VendaV100
