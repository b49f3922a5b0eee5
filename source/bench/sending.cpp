// Sending: the one road from a built frame to the printer and from its
// answer to the screen; the command file, the timing log, the STATPRN polls
// of a busy printer and the repeat command "$".
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/status.h"
#include "catalogue/kinds.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "bench/state.h"
#include "bench/sending.h"
#include "bench/viewer.h"
#include "bench/maintenance.h"
#include "console/utils.h"
#include "korvalink.h"
#include "bench/ipclient.h"
#include "bench/play.h"
#include "platform/cp850.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/localtime.h"

char FiscalAnswer[1024];
unsigned short FiscalStatus = 0;
unsigned short PrinterStatus = 0;
bool OutcomeUnknown = false;
const char LinkChecks[] =
    "Revise que el impresor esté encendido, el cable, el puerto y la velocidad (sin -m, korva la busca).";
bool RepeatPossible = false;

namespace {

const char STATPRN[] = "\xA1";
const char PressKey[] = "\nPresione una tecla para continuar...";
const char Dashes[] = "--------------------------------------------------- \n";
const unsigned long PollInterval = 800;  // ms between automatic STATPRN polls

int Enviado = 0;
int Recibido = 0;
int CmdRecibido = 0;

// The timing log is created on the first timed command and kept open; a log
// that could not be created is not tried again.
FILE* TimeLog = nullptr;
bool TimeLogTried = false;
const char TimeLogName[] = "cmdtime.log";

const char FS = 0x1C;

// The command whose outcome is unknown (OutcomeUnknown): "$" warns only
// when it would send that very command again.
std::string UnknownCommand;

void ShowAnswerLine(const char* Prefix) {
    std::string Echo = {static_cast<char>(CmdRecibido), FS};
    ShowLine("%sRespuesta: [%s]\n\n", Prefix, AnswerText(Echo + FiscalAnswer).c_str());
}

void ShowPacketsAndStatus() {
    ShowLine("Nro. de Paquete Enviado:  %02Xh\n", static_cast<unsigned>(Enviado));
    ShowLine("Nro. de Paquete Recibido: %02Xh\n\n", static_cast<unsigned>(Recibido));
    CheckFiscalStatus(Version, FiscalStatus);
    CheckPrinterStatus(Version, PrinterStatus);
}

void ReadPackets() {
    ObtenerNumeroDePaquetes(CommHandler, &Enviado, &Recibido, &CmdRecibido);
}

// Between two polls: a pause when automatic, otherwise the model's message
// and a key. 'a' makes the polls automatic; ESC (or a console without
// input, which could never answer) abandons them. Answers false to abandon.
bool WaitBeforePoll(bool& Automatic) {
    if (Automatic) {
        // A printer that never recovers would otherwise be polled for ever:
        // an ESC typed meanwhile still gives up.
        Delay(PollInterval);
        return !ESCPressed();
    }
    const char* Message = ObtenerMensajeStatprn(Version);
    if (Message) ShowLine("%s", Message);
    char c = 0;
    Console::KeyClass kc = Console::GetKey(c);
    if (kc == Console::ESCAPE || kc == Console::BREAK) return false;
    if (kc == Console::REGULAR_KEY && (c == 'a' || c == 'A')) Automatic = true;
    return true;
}

// Polls a printer that answered -9 until it answers otherwise. False when
// the user gives up; Result is then left alone, else it holds the result of
// the last poll (which may be a failed exchange).
bool PollStatprn(int& Result) {
    bool Automatic = false;
    while (Result == KL_STATPRN) {
        ShowAnswerLine("\n");
        ShowPacketsAndStatus();
        if (!WaitBeforePoll(Automatic)) return false;
        ShowLine("\n");
        Result = EnviarComando(CommHandler, STATPRN, &FiscalStatus, &PrinterStatus, FiscalAnswer);
        ReadPackets();
        ClearScreen();
        ShowLine("\n\nComando  : [%s]", STATPRN);
    }
    ShowLine("\n");
    if (!Playing) {
        ClearScreen();
        // The answer that follows goes on a line of its own.
        ShowLine("\n\nComando  : [%s]\n", STATPRN);
    }
    return true;
}

// The last step of every shown answer: the detail view when the command has
// answer names, otherwise a key.
void OfferDetail(const char* Command, char* Answer, const char* const* Respuestas) {
    if (Respuestas) {
        int Key = WaitKey("\nPresione 'D' para ver el detalle de las respuestas.\n"
                          "Otra tecla para continuar...");
        if (Key == 'd' || Key == 'D') VerRespuesta(Command, Answer, Respuestas);
    } else {
        WaitKey(PressKey);
    }
}

// Opens the converter or server link again after a failure.
bool Reconnect() {
    ShowLine("\nConectando con %s:%d ...\n", IPServer, PortServer);
    int Result;
    if (NetClientMode) {
        Result = OpenConnection(PortServer, IPServer);
    } else {
        Result = OpenTcpFiscal(IPServer, PortServer, 15000, 0);
        CommHandler = Result >= 0 ? Result : -1;
    }
    ConnectionEstablished = Result >= 0;
    return ConnectionEstablished;
}

}  // namespace

// Through the terminal, as every text of the bench: the path and the
// reason keep their accents in the console's code page (and a long path is
// not cut, as a formatted line would be).
void ShowOpenFailure(const char* Path, int Err) {
    Console::Print(std::string("Error abriendo ") + Path + ", errno " + std::to_string(Err) + " (" +
                   platform::ErrnoWords(Err) + ")\n");
    Console::FlushOutput();
}

void CommunicationError() {
    ShowLine("Error de comunicación con el impresor !\n");
    ShowLine("%s\n", LinkChecks);
    WaitKey(PressKey);
}

namespace {

// An exchange that got no usable answer: a converter link is dropped, to be
// opened again before the next command, and the user is told.
int LinkFailure(int Result) {
    if (KeepAliveCounter != 0) ShowLine("\n");
    DropLink();
    CommunicationError();
    return Result;
}

// ESC while the printer was busy: the wait is given up, not the command,
// which the printer may still carry out.
int Abandoned() {
    ShowLine("\nEspera abandonada: el impresor todavía puede completar el comando.\n");
    if (!Playing) WaitKey(PressKey);
    return -1;
}

// A failed exchange with the print server: the dead connection is closed, so
// the next command opens a new one, and the message stays on the screen
// until a key (the menu would be drawn over it at once). A playback goes on
// unattended.
int ServerFailure(int Rc) {
    DropLink();
    if (!Playing) WaitKey(PressKey);
    return Rc;
}

bool Answered(int Result) { return Result == 0 || Result == KL_STATPRN; }

// Whether the command may print, sell or change the printer's memory: the
// catalogue knows each model's commands.
bool MayChangeState(const char* Command) {
    return ComandoCambiaEstado(Version, static_cast<unsigned char>(Command[0]));
}

const char RepeatKeys[] =
    "Presione 'R' para repetirlo sin riesgo (la misma trama: si ya se ejecutó,\n"
    "el impresor sólo repite su respuesta).";

// The exchange of Command ended without an answer and the command may have
// run: the user is told, and offered the one safe way on. True to repeat.
bool OfferSafeRepeat(const char* Command, int Result) {
    if (KeepAliveCounter != 0) ShowLine("\n");
    OutcomeUnknown = true;
    RepeatPossible = true;
    UnknownCommand = Command;
    if (Result == KL_ABANDONED) {
        // The link is sound: the printer's late answer is told apart by its
        // sequence byte.
        ShowLine("\nEspera abandonada: el impresor todavía puede completar el comando.\n");
    } else {
        DropLink();  // a converter's link is opened again to repeat
        ShowLine("Error de comunicación con el impresor !\n");
        ShowLine("%s\n", LinkChecks);
    }
    ShowLine("Resultado desconocido: el impresor pudo haber ejecutado el comando.\n"
             "No lo envíe como un comando nuevo: podría ejecutarse dos veces.\n");
    ShowLine("\n%s\n", RepeatKeys);
    int Key = WaitKey("Otra tecla para continuar...");
    return Key == 'r' || Key == 'R';
}

int ExchangeTimed(const char* Command) {
    unsigned long Start = TimeMeasurement ? MarkTime() : 0;
    int Result = EnviarComando(CommHandler, Command, &FiscalStatus, &PrinterStatus, FiscalAnswer);
    if (TimeMeasurement) LogTime(ElapsedMillisecs(Start), Command);
    ReadPackets();
    return Result;
}

// The link's last frame again, byte for byte, on the link opened again when
// it was lost: a printer that ran it only answers again.
int RepeatTimed(const char* Command) {
    ShowLine("\nRepitiendo la misma trama...\n");
    // A printer that cannot be reached leaves the outcome as unknown as the
    // lost link did.
    if (!LinkReady()) return KL_ERR_GONE;
    unsigned long Start = TimeMeasurement ? MarkTime() : 0;
    int Result = RepetirComando(CommHandler, &FiscalStatus, &PrinterStatus, FiscalAnswer);
    if (TimeMeasurement) LogTime(ElapsedMillisecs(Start), Command);
    ReadPackets();
    return Result;
}

// The library keeps no frame that may be repeated safely any more (another
// went out, or the printer's 30 seconds to recognise it passed): only the
// printer can tell whether the command ran.
int NothingToRepeat(int Result) {
    RepeatPossible = false;
    if (Result == KL_ERR_TOO_LATE)
        ShowLine("\nYa no se puede repetir sin riesgo: pasaron más de 30 segundos y el impresor\n"
                 "ya no reconoce la trama. No se envió nada.\n");
    else
        ShowLine("\nNo queda una trama sin respuesta que repetir: no se envió nada.\n");
    if (OutcomeUnknown)
        ShowLine("Consulte el estado o el subtotal del impresor para saber si el comando se\n"
                 "ejecutó antes de seguir.\n");
    WaitKey(PressKey);
    return Result;
}

// What an exchange of Command came to (Result), on the screen: an answer,
// with the STATPRN polls of a busy printer, or the failure; an unknown
// outcome is repeated safely as long as the user asks to.
int ShowExchange(const char* Command, const char* const* Respuestas, int Result, bool Repeat) {
    for (;;) {
        bool Unknown = KorvaLinkOutcomeUnknown(Result) != 0 && MayChangeState(Command);
        if (Result == KL_ABANDONED && !Unknown) return Abandoned();
        if (Result == KL_ERR_NOTHING_SENT || Result == KL_ERR_TOO_LATE) return NothingToRepeat(Result);
        if (!Answered(Result)) {
            if (!Unknown) return LinkFailure(Result);
            if (!OfferSafeRepeat(Command, Result)) return Result;
            Result = RepeatTimed(Command);
            Repeat = true;
            continue;
        }
        if (Result == KL_STATPRN && static_cast<unsigned char>(Command[0]) != 0xA1) {
            if (!PollStatprn(Result)) return -1;
            // A poll that got no answer leaves only the busy printer's old
            // answer to show: the link failed and is reported as such.
            if (!Answered(Result)) continue;
        }
        break;
    }
    // The unknown frame itself answered: its outcome is known now.
    if (Repeat) OutcomeUnknown = false;

    if (KeepAliveCounter != 0) ShowLine("\n");
    ShowAnswerLine("");
    if (Playing) return Result;
    ShowPacketsAndStatus();
    OfferDetail(Command, FiscalAnswer, Respuestas);
    return Result;
}

}  // namespace

// Every byte of an answer is the printer's CP850, even where some happen to
// form UTF-8.
std::string AnswerText(const std::string& Answer) { return platform::Cp850ToUtf8(Answer); }

bool LinkReady() {
    if (!NetClientMode && !NetworkMode) return true;
    return ConnectionEstablished || Reconnect();
}

void DropLink() {
    if (NetClientMode) {
        CloseConnection();
    } else if (NetworkMode && CommHandler != -1) {
        CloseComFiscal(CommHandler);
        CommHandler = -1;
    }
    if (NetClientMode || NetworkMode) ConnectionEstablished = false;
}

namespace {

// A command that may change the printer's state while an earlier one's
// outcome is unknown: nothing goes out until the technician repeats that
// frame ('R', while the library still may) or sends this one as new ('N').
// True to send it.
bool ConfirmAfterUnknown(const char* Command) {
    if (!OutcomeUnknown || !MayChangeState(Command)) return true;
    ShowLine("\nAtención: el resultado del comando [%s] es desconocido; el impresor pudo\n"
             "haberlo ejecutado.\n", AnswerText(UnknownCommand).c_str());
    if (RepeatPossible)
        ShowLine("\n%s\n", RepeatKeys);
    else
        ShowLine("Ya no puede repetirse sin riesgo: consulte el estado o el subtotal del impresor.\n");
    int Key = WaitKey("'N' para enviar este comando como nuevo. Otra tecla para volver...");
    if (Key == 'n' || Key == 'N') {
        OutcomeUnknown = false;
        return true;
    }
    if ((Key == 'r' || Key == 'R') && RepeatPossible) {
        std::string Unknown = UnknownCommand;
        ShowLine("\nComando  : [%s]\n", AnswerText(Unknown).c_str());
        ShowExchange(Unknown.c_str(), nullptr, RepeatTimed(Unknown.c_str()), true);
    }
    return false;
}

}  // namespace

int SendFiscalCommand(const char* Command, const char* const* Respuestas) {
    if (ESCPressed()) return -1;
    if (SaveCommands) SaveCmd(Command);
    if (Programming) {
        ShowLine("Programming Sequence\n");
        AddSequenceLine(Command);
        return 0;
    }
    ShowLine("\nComando  : [%s]\n", Command);

    if (!LinkReady()) {
        CommunicationError();
        return -1;
    }
    if (NetClientMode) return SendNet(Command, FiscalAnswer, sizeof FiscalAnswer, Respuestas);
    if (!ConfirmAfterUnknown(Command)) return -1;

    return ShowExchange(Command, Respuestas, ExchangeTimed(Command), false);
}

int SendNet(const char* Command, char* Answer, int SizeAnswer, const char* const* Respuestas) {
    unsigned long Start = TimeMeasurement ? MarkTime() : 0;
    int Rc = SendPrinterCommand(Command, Answer, SizeAnswer);
    if (TimeMeasurement) LogTime(ElapsedMillisecs(Start), Command);
    if (Rc == NET_ABANDONED) {
        // The server will still send the abandoned command's answer: only a
        // new connection is sure not to take it for the next one's.
        DropLink();
        return Abandoned();
    }
    if (Rc < 0) {
        ShowLine("Error enviando el comando a %s:%d\n", IPServer, PortServer);
        return ServerFailure(Rc);
    }

    if (std::strstr(Answer, "~STATPRN~")) {
        bool Automatic = false;
        while (std::strstr(Answer, "~STATPRN~")) {
            ShowLine("\nRespuesta: [%s]\n\n", AnswerText(Answer).c_str());
            CheckStatus(Answer);
            if (!WaitBeforePoll(Automatic)) return -1;
            ShowLine("\n");
            int Poll = SendPrinterCommand(STATPRN, Answer, SizeAnswer);
            if (Poll == NET_ABANDONED) {
                DropLink();
                return Abandoned();
            }
            if (Poll < 0) {
                ShowLine("Error enviando el comando a %s (port %d)\n", IPServer, PortServer);
                return ServerFailure(Poll);
            }
            ClearScreen();
            ShowLine("\n\nComando  : [%s]", STATPRN);
        }
        ShowLine("\n");
        if (!Playing) {
            ClearScreen();
            ShowLine("\n\nComando  : [%c]\n", 0xA1);
        }
    }

    ShowLine("Respuesta: [%s]\n\n", AnswerText(Answer).c_str());
    if (Playing) return Rc;
    CheckStatus(Answer);
    OfferDetail(Command, Answer, Respuestas);
    return Rc;
}

void CheckStatus(const char* Answer) {
    // An answer shorter than its two status words reads as zeros rather than
    // past its end.
    char Words[10] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '\0'};
    for (int i = 0; i < 9 && Answer[i] != '\0'; i++) Words[i] = Answer[i];
    PrinterStatus = static_cast<unsigned short>(xtoi(Words));
    FiscalStatus = static_cast<unsigned short>(xtoi(Words + 5));
    CheckFiscalStatus(Version, FiscalStatus);
    CheckPrinterStatus(Version, PrinterStatus);
}

int ParseRepeatCount(const char* text) {
    if (!text || text[0] == '\0') return 1;
    long Count = std::strtol(text, nullptr, 10);
    if (Count <= 0) return 0;
    if (Count > 1000000000L) Count = 1000000000L;
    return static_cast<int>(Count);
}

namespace {

// "$" after an unknown outcome of that very command: it still sends a new
// frame, but only when asked again; 'R' repeats the frame safely instead.
// False when nothing more is to be sent. A recording sends nothing: no
// question there.
bool SendAsNew() {
    if (Programming || !OutcomeUnknown || UnknownCommand != UltimoComando) return true;
    ShowLine("\nAtención: el resultado de este comando es desconocido; el impresor pudo\n"
             "haberlo ejecutado. '$' lo envía como un comando nuevo, que podría\n"
             "ejecutarse dos veces.\n");
    // Once another frame went out the same frame can no longer be repeated
    // safely; the warning stays.
    if (RepeatPossible) ShowLine("\n%s\n", RepeatKeys);
    int Key = WaitKey("'N' para enviarlo como comando nuevo. Otra tecla para volver...");
    if (Key == 'n' || Key == 'N') {
        OutcomeUnknown = false;
        return true;
    }
    if ((Key == 'r' || Key == 'R') && RepeatPossible) {
        CommandHeader(RepeatDescripcion.c_str(), RepeatCodOper);
        ShowLine("\nComando  : [%s]\n", UltimoComando);
        ShowExchange(UltimoComando, UltimoFormatoRespuestas, RepeatTimed(UltimoComando), true);
    }
    return false;
}

}  // namespace

void SendLastCommand() {
    if (!UltimoComando) return;
    CommandHeader(RepeatDescripcion.c_str(), RepeatCodOper);
    ShowLine("Ultimo Comando : [%s]\n", UltimoComando);
    if (!SendAsNew()) return;
    int Len = 0;
    const char* Answer =
        Ask("\nIngrese Numero de repeticiones o presione <enter> \npara ejecutar 1 vez : ", &Len,
            1);
    int Count = ParseRepeatCount(Answer);
    CommandHeader(RepeatDescripcion.c_str(), RepeatCodOper);
    if (Count > 1) Playing = 1;
    for (int i = 1; i <= Count; i++) {
        if (Count > 1) {
            ShowLine("%s", Dashes);
            ShowLine("Reproducción %u de %u\n", static_cast<unsigned>(i),
                     static_cast<unsigned>(Count));
            ShowLine("%s", Dashes);
        }
        if (SendFiscalCommand(UltimoComando, UltimoFormatoRespuestas) < 0) break;
    }
    if (Count > 1) {
        Playing = 0;
        WaitKey(PressKey);
    }
}

namespace {

[[noreturn]] void OpenFailure(const char* Path) {
    ShowOpenFailure(Path, errno);
    std::exit(1);
}

}  // namespace

void CheckCommandsFile() {
    FILE* f = platform::OpenFile(CommandsFile, "ab");
    if (!f) OpenFailure(CommandsFile);
    std::fclose(f);
}

void OpenTimeLog() {
    if (TimeLog) return;
    TimeLog = platform::OpenFile(TimeLogName, "wb");
    if (!TimeLog) OpenFailure(TimeLogName);
}

void SaveCmd(const char* Cmd) {
    FILE* f = platform::OpenFile(CommandsFile, "ab");
    if (!f) OpenFailure(CommandsFile);
    std::tm t = platform::LocalTimeNow();
    std::fprintf(f, "%02d/%02d-%02d:%02d:%02d: %s%s", t.tm_mday, t.tm_mon + 1, t.tm_hour,
                 t.tm_min, t.tm_sec, Cmd, platform::LineEnd());
    std::fclose(f);
}

void LogTime(unsigned long elapsed, const char* cmd) {
    // Normally created at start-up; a run that did not (the unit tests) gets
    // it at the first timed command, and one that cannot is not tried again.
    if (!TimeLog && !TimeLogTried) TimeLog = platform::OpenFile(TimeLogName, "wb");
    TimeLogTried = true;
    if (TimeLog) {
        std::fprintf(TimeLog, "%-8ld msec [%s]%s", static_cast<long>(elapsed), cmd, platform::LineEnd());
        std::fflush(TimeLog);
    }
    ShowLine("Tiempo   : %ld ms\n", static_cast<long>(elapsed));
}
