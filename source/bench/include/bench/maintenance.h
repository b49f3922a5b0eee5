// Maintenance: the link's speed, the controller, the protocol and the
// EPROM; commands sent outside the menu.
#pragma once
#include "catalogue/modelos.h"

int CheckController();
int SetNewBaud(int Version, long NewBaud, int CambiarVelocidadControlador);
void ChangeBauds(int Version);
void KillEprom(int Version);
// Sends ACK; answers the library's result (a failure is shown, with a key).
int SendACK();
void NewProtocol();
// Whether NewProtocol left the new protocol on.
bool NewProtocolOn();
int EnviarComando(int Handler, const char* Command, unsigned short* FiscalStatus,
                  unsigned short* PrinterStatus, char* FiscalAnswer);
void CommandHeader(const char* Descripcion, unsigned char CodOper);
const char* GetCommandDescription(const COMMANDSET* CommandSet, unsigned char CodOper);
