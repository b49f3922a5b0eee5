// The bench's process-wide state and the functions of its core: start-up,
// command loop, builder, sending, the answer viewer and maintenance.
#pragma once
#include <string>
#include "catalogue/modelos.h"
#include "console/console.h"
#include "base/address.h"
#include "base/decimal.h"

// ---- state of a run (start-up) --------------------------------------------
extern int Verbose;
extern int LogFileEnabled;
extern char LogFile[100];
extern char Modelo[100];
extern char PortName[512];
extern int ComPort;
extern int SerialMode;
extern int NetworkMode;
extern int NetClientMode;
extern char IPServer[100];
extern int PortServer;
extern int SaveCommands;
extern char CommandsFile[100];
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

// ---- the last command, for "$" ---------------------------------------------
extern unsigned char UltimoCodOper;
extern std::string UltimaDescripcion;
extern const char* UltimoComando;  // nullptr until a frame was built
extern const char* const* UltimoFormatoRespuestas;
// The opcode and description the last complete frame was built under.
extern unsigned char RepeatCodOper;
extern std::string RepeatDescripcion;

// ---- start-up ---------------------------------------------------------------
int KorvaMain(int argc, char* argv[]);
void FISdebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void KeepAlive(int Caracter, int Port);
void done();
// Reads the command line into the state above (options, $NAME values, the -p
// text); answers 0, -1 when the usage text is due, or -2 when a value was
// refused (the reason is on the screen).
int ReadOptions(int argc, char* argv[]);
// Whether -m was given, even with an empty name.
extern int ModeloGiven;
// Whether ReadOptions saw -b, and the speed it asked for (-1 when absent).
extern long NewBaudRequested;
// Sets the link description of the menu header: the host of a converter or
// server link, otherwise the speed the serial link runs at (BaudRate).
void SetCommParams();
// -p sim[:KEY] and -p /device: the link kinds beyond the documented ones.
extern int SimMode;
extern int DeviceMode;

// ---- command loop and builder ----------------------------------------------
extern char CommandBuff[1024];
void CommandLoop();
void MakeCommand(unsigned char Oper, const Formatos* Form, const char* ExtraInfo,
                 const char* const* Respuestas);

// ---- sending and the answer viewer ------------------------------------------
int SendFiscalCommand(const char* Command, const char* const* Respuestas);
// A converter or print-server link is open, or opened again now ("Conectando
// con ..."): false when it cannot be. Other links are always ready.
bool LinkReady();
// Closes a converter or print-server link that failed, so that the next
// exchange opens a new one.
void DropLink();
int SendNet(const char* Command, char* Answer, int SizeAnswer, const char* const* Respuestas);
void CheckStatus(const char* Answer);
void SendLastCommand();
// The count typed at the repeat prompt: empty is 1, otherwise the leading
// decimal number (0 or less, or no digits, repeats nothing).
int ParseRepeatCount(const char* text);
// Builds one frame into Buffer (Size bytes) from an opcode, a form and a
// fixed tail, asking each field; answers the frame length, or -1 when the
// frame would not fit.
int BuildFrame(unsigned char Oper, const Formatos* Form, const char* ExtraInfo,
               char* Buffer, int Size);
// The key hook of the "Comando : " prompt: pages the menu.
Console::RetValues KeyHandler(Console::KeyClass kc, std::string& Line);
void SaveCmd(const char* Cmd);
// The command file (-s) can be written: otherwise "Error abriendo ..." and
// the program ends with status 1, as a failed write would end it later.
void CheckCommandsFile();
// Creates cmdtime.log for -t; when it cannot be created, says so and ends
// the program with status 1.
void OpenTimeLog();
void LogTime(unsigned long elapsed, const char* cmd);
void VerRespuesta(const char* CommandPtr, char* FiscalAnswer, const char* const* Respuestas);

// ---- maintenance --------------------------------------------------------------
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

// ---- VAT report ----------------------------------------------------------------
void PedirIvas();

// ---- print-server client (network transport) ---------------------------------
int OpenConnection(int Port, const char* Host);
int CloseConnection();
int SendPrinterCommand(const char* Command, char* Answer, int SizeAnswer);
