// Maintenance commands: decommissioning, ACK, the new-protocol switch, the
// one exchange every part uses, and the header shown before each command.
#include <cctype>
#include <cstring>
#include <string>

#include "catalogue/families/vendav100.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "bench/state.h"
#include "bench/builder.h"
#include "bench/maintenance.h"
#include "bench/sending.h"
#include "console/utils.h"
#include "korvalink.h"

namespace {

// Only the low 8 bits are toggled: 255 is the new protocol, 0 the old one.
int FlagNewProtocol = 0;

const unsigned char CodBaja = 0xB1;

const Formatos FormNroSerie[] = {
    {"\nNúmero de serie del impresor : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Waits for 's' or 'n' in either case; ESC, or a console that has no input
// to give, counts as 'n' so the question can always be left.
bool Confirmed() {
    for (;;) {
        char c = 0;
        Console::KeyClass kc = Console::GetKey(c);
        if (kc == Console::ESCAPE || kc == Console::BREAK) return false;
        if (kc != Console::REGULAR_KEY) continue;
        int Key = std::tolower(static_cast<unsigned char>(c));
        if (Key == 's') return true;
        if (Key == 'n') return false;
    }
}

const Formatos* BajaForm(int Version) {
    // The Venezuelan printers want the registration number and a guard code
    // computed over it, which their family's own action writes.
    if (EsImpresorVenezuela(Version)) return VendaV100::KillEprom;
    if (PedirNroSerieEnComandoBaja(Version)) return FormNroSerie;
    return nullptr;
}

}  // namespace

void KillEprom(int Version) {
    if (!ImpresorManejaBajaFiscal(Version)) return;
    ShowLine("\n\n");
    ShowLine("###############################\n");
    ShowLine("#   P R E C A U C I O N !!!   #\n");
    ShowLine("###############################\n");
    ShowLine("\n\n");
    ShowLine("Está seguro de dar de baja el Controlador Fiscal ? (s/n)... ");
    if (!Confirmed()) return;

    // The frame is built under its own name, so that "$" afterwards shows
    // what it would really send; an abandoned build leaves the names as
    // they were.
    unsigned char PrevCodOper = UltimoCodOper;
    std::string PrevDescripcion = UltimaDescripcion;
    UltimoCodOper = CodBaja;
    UltimaDescripcion = "Dar de baja Controlador Fiscal";
    try {
        MakeCommand(CodBaja, BajaForm(Version), nullptr, nullptr);
    } catch (...) {
        UltimoCodOper = PrevCodOper;
        UltimaDescripcion = PrevDescripcion;
        throw;
    }
}

int SendACK() {
    // The print server relays whole commands only: a lone byte is refused
    // here, as the speed change is.
    if (NetClientMode) {
        ShowLine("Comando no valido operando a traves de la red\n");
        WaitKey("\nPresione una tecla para continuar...");
        return -1;
    }
    // No open link (a converter that failed) cannot take the byte: say so
    // instead of nothing.
    int Result = EnviarByte(CommHandler, 6);
    if (Result < 0) {
        CommunicationError();
    }
    return Result;
}

void NewProtocol() {
    FlagNewProtocol ^= 0xFF;
    ProtocolMode(FlagNewProtocol);
}

bool NewProtocolOn() { return FlagNewProtocol != 0; }

namespace {

int ReadAnswer(int Handler, int Result, unsigned short* FiscalStatus,
               unsigned short* PrinterStatus, char* FiscalAnswer) {
    if (Result == 0 || Result == KL_STATPRN) {
        UltimaRespuesta(Handler, FiscalAnswer, 1024);
        UltimoStatus(Handler, FiscalStatus, PrinterStatus);
    }
    return Result;
}

}  // namespace

int EnviarComando(int Handler, const char* Command, unsigned short* FiscalStatus,
                  unsigned short* PrinterStatus, char* FiscalAnswer) {
    // A new frame: the one whose outcome was unknown can no longer be
    // repeated safely, though its outcome stays unknown.
    RepeatPossible = false;
    int Result = MandaPaqueteFiscal(Handler, Command);
    return ReadAnswer(Handler, Result, FiscalStatus, PrinterStatus, FiscalAnswer);
}

int RepetirComando(int Handler, unsigned short* FiscalStatus, unsigned short* PrinterStatus,
                   char* FiscalAnswer) {
    int Result = RepetirPaqueteFiscal(Handler);
    return ReadAnswer(Handler, Result, FiscalStatus, PrinterStatus, FiscalAnswer);
}

void CommandHeader(const char* Descripcion, unsigned char CodOper) {
    ClearScreen();
    ShowLine("Comando : %s\n", Descripcion ? Descripcion : "");
    ShowLine("CodOper : %02Xh (ASCII - '%c') \n", static_cast<unsigned>(CodOper), CodOper);
}

const char* GetCommandDescription(const COMMANDSET* CommandSet, unsigned char CodOper) {
    if (!CommandSet) return nullptr;
    for (const COMMANDSET* c = CommandSet; c->Opcion; c++)
        if (c->CodOper == CodOper) return c->Descripcion;
    return nullptr;
}
