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

// Decommissioning (0xB1): one row, filled by ActionKillEprom.
extern const Formatos KillEprom[];

}  // namespace VendaV100
