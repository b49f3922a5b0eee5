// The bench's process-wide state: the options of the run, the link, the last
// exchange and the last command. Every module of the bench reads and writes
// these by name.
#pragma once
#include <string>

#include "platform/files.h"

// ---- state of a run (start-up) --------------------------------------------
extern int Verbose;
extern int LogFileEnabled;
extern char LogFile[platform::PathBytes];
extern char Modelo[100];
extern char PortName[512];
extern int ComPort;
extern int SerialMode;
extern int NetworkMode;
extern int NetClientMode;
extern char IPServer[100];
extern int PortServer;
extern int SaveCommands;
extern char CommandsFile[platform::PathBytes];
extern int TimeMeasurement;
extern int UtilizarProtocoloEpson;
extern long BaudRate;
extern int CommHandler;
extern bool ConnectionEstablished;
extern int DiscoveringModel;
extern int Version;
extern int NPages;
extern int Page;
extern std::string CommParams;
extern int KeepAliveCounter;
extern int KeepAliveEnabled;
extern int Programming;
extern int Playing;

// ---- state of the last exchange (sending) ---------------------------------
extern char FiscalAnswer[1024];
extern unsigned short FiscalStatus;
extern unsigned short PrinterStatus;
// The last exchange of a command that may change the printer's state ended
// without an answer (KorvaLinkOutcomeUnknown, ESC while the printer was busy
// included): the command may have run. Cleared when the same frame, sent
// again, is answered, or when the technician chooses to send a new command
// all the same.
extern bool OutcomeUnknown;
// That frame may still be repeated safely (RepetirPaqueteFiscal): until
// another frame goes out, which clears this and not OutcomeUnknown.
extern bool RepeatPossible;

// ---- the last command, for "$" ---------------------------------------------
extern unsigned char UltimoCodOper;
extern std::string UltimaDescripcion;
extern const char* UltimoComando;  // nullptr until a frame was built
extern const char* const* UltimoFormatoRespuestas;
// The opcode and description the last complete frame was built under.
extern unsigned char RepeatCodOper;
extern std::string RepeatDescripcion;

// ---- start-up ---------------------------------------------------------------
// Whether -m was given, even with an empty name.
extern int ModeloGiven;
// Whether ReadOptions saw -b, and the speed it asked for (-1 when absent).
extern long NewBaudRequested;
// -p sim[:KEY] and -p /device: the link kinds beyond the documented ones.
extern int SimMode;
extern int DeviceMode;
// -p auto: the printer is looked for on every serial port present.
extern int AutoPortMode;

// ---- the command being typed (command loop) ---------------------------------
extern char CommandBuff[1024];
