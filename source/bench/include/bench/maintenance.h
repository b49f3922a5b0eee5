// Maintenance: the link's speed, the controller, the protocol and the
// EPROM; commands sent outside the menu.
#pragma once
#include "catalogue/modelos.h"

int CheckController();
// The pieces of CheckController that the scan of every serial port repeats
// on each: the speed search on the open serial link (a dot per speed; the
// speed that answered, or 0), taking the speed found as the link's, and
// telling the model from the status answer of the search.
// The search goes in two rounds. The quick one gives each speed a short
// wait for the answer to begin, which a controller at the right speed keeps
// on a quiet line, so that the seven silent speeds before 1200 baud do not
// keep a technician waiting. A controller slower to begin than that (busy,
// or its computer loaded) is missed there and found by the patient round,
// which gives each speed the link's whole wait: run only when the quick
// round found nothing, it costs time only where no printer answers at all.
enum class SearchRound { Quick, Patient };
long SearchSpeed(SearchRound Round);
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
