// Maintenance: the link's speed, the controller, the protocol and the
// EPROM; commands sent outside the menu.
#pragma once
#include "catalogue/modelos.h"

int CheckController();
// The pieces of CheckController that the scan of every serial port repeats
// on each: the speed search on the open serial link (a dot per speed; the
// speed that answered, or 0), taking the speed found as the link's, and
// telling the model from the status answer of the search.
long SearchSpeed();
void ShowSpeedFound(long Speed);
int IdentifyController();
// The search found nothing: the message, and the end with status 1.
[[noreturn]] void ControllerNotFound();
// ESC during the search for the controller: the end with status 1.
[[noreturn]] void DetectionAbandoned();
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
// As EnviarComando, with the link's last frame sent again as it was.
int RepetirComando(int Handler, unsigned short* FiscalStatus, unsigned short* PrinterStatus,
                   char* FiscalAnswer);
void CommandHeader(const char* Descripcion, unsigned char CodOper);
const char* GetCommandDescription(const COMMANDSET* CommandSet, unsigned char CodOper);
