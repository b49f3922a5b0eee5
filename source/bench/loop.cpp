// The command loop: the menu, the "Comando : " prompt with its page keys,
// the bench's internal commands and the lookup in the family command set.
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/intercep.h"
#include "bench/menus.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "bench/loop.h"
#include "bench/builder.h"
#include "bench/sending.h"
#include "bench/maintenance.h"
#include "bench/ivas.h"
#include "console/utils.h"
#include "bench/play.h"

unsigned char UltimoCodOper = 0;
std::string UltimaDescripcion;

namespace {

const unsigned MaxKey = 10;  // a typed command key is cut to this length

// The row under every menu page, above the prompt's.
const int RecordingRow = 23;
const int PromptRow = 24;

// The menu page, and under it, while a sequence is being recorded, where the
// commands go: recording sends nothing, so without this line the session
// would look as if the commands were lost.
void DrawMenu() {
    PrintMenu(Version, Page, NPages, CommParams.c_str());
    const char* File = RecordingFile();
    if (!File) return;
    Console::GotoXY(1, RecordingRow);
    ShowLine("Grabando secuencia en %s (S termina la grabación)", File);
    Console::GotoXY(1, PromptRow);
}

void ShowPage(int NewPage) {
    if (NewPage == Page) return;
    Page = NewPage;
    DrawMenu();
}

bool Always(int) { return true; }

void DoKillEprom() {
    ClearScreen();
    ShowLine("Dar de baja Controlador Fiscal\n");
    KillEprom(Version);
}
void DoPrintCommandSet() {
    ClearScreen();
    PrintCommandSet(Version);
}
void DoLastCommand() {
    ClearScreen();
    SendLastCommand();
}
void DoProgramSequence() {
    ClearScreen();
    ShowLine("Programación de Secuencia\n");
    ProgramSequence();
}
void DoPlaySequence() {
    ClearScreen();
    ShowLine("Reproducir Secuencia\n");
    PlaySequence();
}
// The one-line results below would be drawn over by the menu at once: each
// waits for a key.
const char PressKey[] = "\nPresione una tecla para continuar...";

void DoACK() {
    ShowLine("Enviar ACK al controlador\n");
    // A converter link closed by a failed command is opened again first.
    if (!LinkReady()) {
        CommunicationError();
        return;
    }
    if (SendACK() < 0) return;  // the failure was shown and waited for
    ShowLine("ACK enviado.\n");
    WaitKey(PressKey);
}
void DoIvas() {
    ShowLine("\n\nDetalle de IVAs del último documento\n");
    PedirIvas();
}
void DoChangeBauds() {
    ShowLine("Cambio de velocidad\n");
    ChangeBauds(Version);
    // The menu header names the speed the link runs at, not the one it
    // started at.
    SetCommParams();
}
void DoNewProtocol() {
    ShowLine("Nuevo Protocolo\n");
    NewProtocol();
    ShowLine(NewProtocolOn() ? "Nuevo protocolo activado\n" : "Nuevo protocolo desactivado\n");
    WaitKey(PressKey);
}

struct INTERNO {
    const char* Key;  // nullptr ends the table
    bool (*Condition)(int Version);
    void (*Run)();
};

// Tried before the family command set, in this order: the first key that
// matches and whose model condition holds runs, so a family row with the
// same key is never reached.
const INTERNO Internos[] = {
    {"!", Always, DoKillEprom},
    {"#", Always, DoPrintCommandSet},
    {"$", Always, DoLastCommand},
    {"R", Always, DoProgramSequence},
    {"S", Always, DoPlaySequence},
    {"T", Always, DoACK},
    {"##", EsImpresorArgentina, DoIvas},
    {"/", ImpresorManejaCambioDeVelocidad, DoChangeBauds},
    {"U", ImpresorManejaStatprn, DoNewProtocol},
    {nullptr, nullptr, nullptr},
};

bool RunInternal(const char* BufCmd) {
    for (const INTERNO* i = Internos; i->Key; i++) {
        if (std::strcmp(i->Key, BufCmd) == 0 && i->Condition(Version)) {
            i->Run();
            return true;
        }
    }
    return false;
}

const COMMANDSET* FindCommand(const char* BufCmd) {
    const COMMANDSET* Set = GetCommandSet(Version);
    if (!Set) return nullptr;
    for (const COMMANDSET* c = Set; c->Opcion; c++)
        if (std::strcmp(c->Opcion, BufCmd) == 0) return c;
    return nullptr;
}

// An Argentine printer with a slip station opens non-fiscal documents on
// either station; the family row only knows the ticket, so ask.
unsigned char PreguntarSlip(int Version, unsigned char CodOper) {
    if (CodOper != CMD_ABRIR_DNF || !AbreDnfEnSlip(Version)) return CodOper;
    ClearScreen();
    int Len = 0;
    const char* Respuesta = Ask("Desea abrir el documento en SLIP? (s/n) :", &Len, 0);
    // Only a lower-case s opens on the slip, as in every yes/no question of
    // the bench: an upper-case S keeps the ticket.
    return (Respuesta != nullptr && Respuesta[0] == 's') ? CMD_ABRIR_DNF_SLIP : CodOper;
}

void RunFamilyCommand(const COMMANDSET& Found) {
    // Interception may swap the form or the answer names for this model:
    // it works on a copy, so the family table stays as it is for the next run.
    COMMANDSET Row = Found;
    UltimoCodOper = Intercept(Version, Row);
    if (UltimoCodOper == 0) {
        WaitKey("Presione una tecla para continuar...\n");
        return;
    }
    UltimaDescripcion = Row.Descripcion ? Row.Descripcion : "";
    CommandHeader(UltimaDescripcion.c_str(), UltimoCodOper);
    MakeCommand(UltimoCodOper, Row.Form, Row.BufAux, Row.Respuestas);
}

void RunLine(const char* BufCmd) {
    try {
        if (RunInternal(BufCmd)) return;
        KeepAliveCounter = 0;
        const COMMANDSET* Found = FindCommand(BufCmd);
        if (Found) RunFamilyCommand(*Found);
    } catch (const ESCPressedException&) {
        // The command was abandoned; the menu is drawn again below.
    }
}

}  // namespace

// The variant is looked up under the opcode that is going to be sent, the
// one the slip question settled on.
unsigned char Intercept(int Version, COMMANDSET& Row) {
    unsigned char CodOper = PreguntarSlip(Version, Row.CodOper);
    AplicarVariante(Version, CodOper, Row);
    return CodOper;
}

Console::RetValues KeyHandler(Console::KeyClass kc, std::string& Line) {
    (void)Line;
    switch (kc) {
        case Console::ESCAPE: return Console::Abort;
        case Console::ENTER: return Console::Success;
        case Console::PAGE_UP:
            if (Page > 1) ShowPage(Page - 1);
            return Console::Unchanged;
        case Console::PAGE_DOWN:
            if (Page < 5 && NPages > Page) ShowPage(Page + 1);
            return Console::Unchanged;
        default: return Console::Unchanged;
    }
}

void CommandLoop() {
    for (;;) {
        std::string Line;
        if (!Console::ReadLine(Line, "Comando : ", KeyHandler)) return;
        char BufCmd[MaxKey + 1];
        std::snprintf(BufCmd, sizeof BufCmd, "%s", Line.c_str());
        RunLine(BufCmd);
        DrawMenu();
    }
}
