// Finding the fiscal controller when the technician did not name the model:
// the line speed of a serial port, the protocol variant, and the model from
// what the controller says about itself. Also the speed change, both at
// start-up (-b) and as the internal command "/".
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalogue/modelos.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "bench/sending.h"
#include "bench/maintenance.h"
#include "console/console.h"
#include "console/utils.h"
#include "korvalink.hpp"

namespace {

const char StatusRequest[] = {0x2A, 0};
const char VersionRequest[] = {0x7F, 0};
// Detection splits at FS and also at line feeds: some controllers put their
// name and version on separate lines of one field.
const char DetectSeparators[] = {0x1C, '\n', 0};
const char FS = 0x1C;
const int ESC = 27;

const int MaxStatusFields = 50;
const int MaxVersionFields = 10;
const unsigned short FiscalUnknownCommand = 0x0008;

// At the wrong speed the printer hears noise and stays silent; waiting the
// full answer time-out at each of the eight speeds would keep a technician
// with a 1200 baud printer waiting for many seconds. On a quiet line a
// controller at the right speed starts answering a status request well
// within this; the patient round (SearchRound) is there for when it did not.
const int ProbeFirstByteMs = 300;

const char Buscando[] = "Buscando controlador fiscal";
const char Probando[] = "Probando velocidad";
const char NoEncontrado[] = "El controlador fiscal NO fue encontrado !";
const char Detectado[] = "Controlador fiscal detectado";
const char NoReconocido[] = "Impresor NO reconocido";

const char NombreRux[] = "QDX/P-RUX";
const char NombreTam[] = "QDX/P-TAM";

char* StatusFields[MaxStatusFields];
char* VersionFields[MaxVersionFields];

int Send(const char* Command) {
    return EnviarComando(CommHandler, Command, &FiscalStatus, &PrinterStatus, FiscalAnswer);
}

// Each speed tried, and each try on a converter, shows a dot; ESC waiting
// in the keyboard gives up the search.
void DotAndCheckESC() {
    ShowLine(".");
    if (ESCPressed()) DetectionAbandoned();
}

bool BeginsWithNoCase(const char* Text, const char* Name) {
    for (; *Name; Name++, Text++) {
        if (*Text == 0) return false;
        if (std::toupper(static_cast<unsigned char>(*Text)) !=
            std::toupper(static_cast<unsigned char>(*Name)))
            return false;
    }
    return true;
}

int SplitAnswer(char** Fields, int Max) {
    const char* Previous = setfs(DetectSeparators);
    int Count = split2(FiscalAnswer, Fields, Max);
    setfs(Previous);
    return Count;
}

// The status request at the port's current speed, in the variant in force
// and, when the printer answered in the other one, once more in that one
// (which then stays on).
bool ProbeSpeed() {
    SendACK();
    int Result = Send(StatusRequest);
    if (Result == 0) return true;
    if (Result == KL_OTHER_VARIANT && !UtilizarProtocoloEpson) {
        ShowLine(".");
        SetModoEpson(1);
        if (Send(StatusRequest) == 0) return true;
        SetModoEpson(0);
    }
    return false;
}

}  // namespace

long SearchSpeed(SearchRound Round) {
    korvalink::Timeouts Saved = korvalink::GetTimeouts();
    korvalink::Timeouts Probe = Saved;
    if (Round == SearchRound::Quick && Probe.FirstByte > ProbeFirstByteMs) Probe.FirstByte = ProbeFirstByteMs;
    korvalink::SetTimeouts(Probe);

    long Found = 0;
    for (int i = 0; Baudios[i] != 0 && Found == 0; i++) {
        DotAndCheckESC();
        // A port that cannot run at this speed would answer at the old one,
        // and the speed found would be a lie.
        if (CambiarVelocidad(CommHandler, Baudios[i]) != 0) continue;
        Delay(500);
        FISdebug("* %s %ld", Probando, Baudios[i]);
        if (ProbeSpeed()) Found = Baudios[i];
    }
    korvalink::SetTimeouts(Saved);
    return Found;
}

void ShowSpeedFound(long Speed) {
    BaudRate = Speed;
    ShowLine("\n%s a %ld baudios\n", Detectado, Speed);
    FISdebug("%s a %ld baudios", Detectado, Speed);
}

[[noreturn]] void ControllerNotFound() {
    ShowLine("\n%s\n", NoEncontrado);
    FISdebug("%s", NoEncontrado);
    std::exit(1);
}

[[noreturn]] void DetectionAbandoned() {
    if (AutoPortMode) ShowLine("\n%s\n", "Búsqueda de puertos interrumpida (ESC).");
    std::exit(1);
}

namespace {

void SearchSerial() {
    long Found = SearchSpeed(SearchRound::Quick);
    if (Found == 0) Found = SearchSpeed(SearchRound::Patient);
    if (Found == 0) ControllerNotFound();
    ShowSpeedFound(Found);
}

void SearchConverter() {
    bool Answered = false;
    for (int Try = 0; Try < 3 && !Answered; Try++) {
        DotAndCheckESC();
        Answered = Send(StatusRequest) == 0;
    }
    if (!Answered) ControllerNotFound();
    ShowLine("\n%s.\n", Detectado);
    Send(StatusRequest);
}

// The Chilean controllers do not know the status request: they refuse it
// with their name among the fields, or with nine fields and no name.
int ChileanVersion(int NFields) {
    for (int i = 0; i < NFields; i++) {
        int Found = 0;
        if (BeginsWithNoCase(StatusFields[i], NombreRux))
            Found = VER_RUX;
        else if (BeginsWithNoCase(StatusFields[i], NombreTam))
            Found = VER_TAM;
        if (Found) {
            ShowLine("Version : %s\n", AnswerText(StatusFields[i]).c_str());
            return Found;
        }
    }
    if (NFields == 9) {
        ShowLine("Version : %s\n", "sil");
        return VER_SIL;
    }
    ShowLine("%s\n", NoReconocido);
    FISdebug("%s", NoReconocido);
    std::exit(1);
}

// Everything else is asked for its version text; the two older printer
// series do not know that request and are told apart by the size of their
// status answer.
int VersionFromRequest(int NStatusFields) {
    Delay(500);
    if (Send(VersionRequest) != 0) {
        ShowLine("No hay comunicación con el controlador\n");
        std::exit(1);
    }
    int Found;
    if (FiscalStatus & FiscalUnknownCommand) {
        if (NStatusFields == 3) {
            ShowLine("Version : Serie de Impresores %s\n", "BAX/CIR/DOV");
            Found = VER_BAX_CIR_DOV;
        } else {
            ShowLine("Version : Serie de Impresores %s\n", "GUL/HIX/FEN");
            Found = VER_GUL_HIX_FEN;
        }
    } else {
        SplitAnswer(VersionFields, MaxVersionFields);
        Found = MatchVersion(VersionFields[2]);
        if (Found <= 0) {
            ShowLine("Impresor \"%s\" NO reconocido\n", AnswerText(VersionFields[2]).c_str());
            std::exit(1);
        }
        ShowLine("Version : %s\n", AnswerText(VersionFields[2]).c_str());
        if (ImpresorManejaStatprn(Found)) NewProtocol();
    }
    // Time to read which model was found before the menu covers it.
    Delay(2000);
    return Found;
}

}  // namespace

int CheckController() {
    if (NetClientMode) {
        ShowLine("Debe especificar el modelo del impresor.\n");
        std::exit(1);
    }
    ShowLine("%s ", Buscando);
    FISdebug("%s...", Buscando);

    // One try per request: at a wrong speed a retry only doubles the wait.
    int SavedRetries = SetCommandRetries(1);
    // The link that was opened decides: with both -e and a serial port the
    // converter link is the open one.
    if (NetworkMode)
        SearchConverter();
    else
        SearchSerial();

    int Found = IdentifyController();
    SetCommandRetries(SavedRetries);
    return Found;
}

int IdentifyController() {
    int NFields = SplitAnswer(StatusFields, MaxStatusFields);
    if (FiscalStatus & FiscalUnknownCommand) return ChileanVersion(NFields);
    return VersionFromRequest(NFields);
}

namespace {

// Whether the printer answers a status request at Baud (the port set to it).
bool AnswersAt(long Baud) {
    if (CambiarVelocidad(CommHandler, Baud) != 0) return false;
    int Rc = Send("\x2A");
    return Rc == 0 || Rc == KL_STATPRN;
}

// The speed change's answer was lost: the printer may be at the new speed
// or still at the old one. The speed it answers at is kept, the new one
// tried first; the technician is told which.
int SpeedOfUnknownChange(long NewBaud) {
    long Old = BaudRate;
    ShowLine("Resultado desconocido: el impresor pudo haber cambiado de velocidad.\n");
    for (long Baud : {NewBaud, Old}) {
        ShowLine("Consultando el estado del impresor a %ld baudios...\n", Baud);
        if (AnswersAt(Baud)) {
            BaudRate = Baud;
            ShowLine("El impresor responde a %ld baudios: la velocidad local queda en %ld.\n", Baud, Baud);
            return Baud == NewBaud ? 0 : KL_ERR_TIMEOUT;
        }
    }
    CambiarVelocidad(CommHandler, Old);
    ShowLine("El impresor no responde ni a %ld ni a %ld baudios: la velocidad local queda en %ld.\n",
             NewBaud, Old, Old);
    return KL_ERR_TIMEOUT;
}

}  // namespace

int SetNewBaud(int Version, long NewBaud, int CambiarVelocidadControlador) {
    if (!KnownSpeed(NewBaud)) {
        ShowLine("\nIntenta fijar una velocidad incorrecta !\n");
        ShowLine("\nVelocidades posibles: \n");
        for (int i = 0; Baudios[i] != 0; i++) ShowLine("%ld ", Baudios[i]);
        ShowLine("\n");
        return -1;
    }
    ShowLine("\nInicializando controlador fiscal a %ld baudios...\n", NewBaud);

    if (CambiarVelocidadControlador) {
        char Command[10];
        std::snprintf(Command, sizeof Command, "%c%c%ld", SpeedOpcode(Version), FS, NewBaud);
        ShowLine("\nComando  : [%s]\n", Command);
        // An unanswered request must not show the answer of an earlier one.
        FiscalAnswer[0] = 0;
        int Sent = Send(Command);
        if (KorvaLinkOutcomeUnknown(Sent)) return SpeedOfUnknownChange(NewBaud);
        if (Sent != 0 && Sent != KL_STATPRN) {
            // Nothing says the printer switched: the port stays at the speed
            // the printer is known to use, or every later command would fail.
            ShowLine("Error de comunicación con el impresor !\n");
            ShowLine("%s\n", LinkChecks);
            ShowLine("La velocidad local sigue en %ld baudios.\n", BaudRate);
            DropLink();
            return Sent;
        }
        int Enviado = 0, Recibido = 0, Comando = 0;
        ObtenerNumeroDePaquetes(CommHandler, &Enviado, &Recibido, &Comando);
        ShowLine("Respuesta: [%s]\n\n",
                 AnswerText(std::string{static_cast<char>(Comando), FS} + FiscalAnswer).c_str());
        // The controller switches after its answer has left; give it time.
        Delay(1000);
    }

    // Changed even when the controller refused: the technician may be
    // bringing the port to a speed the controller is already at.
    ShowLine("Cambiando velocidad local...\n");
    int Result = CambiarVelocidad(CommHandler, NewBaud);
    if (Result == 0) BaudRate = NewBaud;
    return Result;
}

void ChangeBauds(int Version) {
    CommandHeader("Cambio de Velocidad", SpeedOpcode(Version));
    if (NetClientMode) {
        ShowLine("Comando no valido operando a traves de la red\n");
    } else {
        int Len = 0;
        char* Answer = Ask("Nueva Velocidad : ", &Len, 0);
        // Decimal with leading blanks and a sign; no digits give 0, which
        // is not a speed and is refused with the list of valid ones.
        if (Len > 0) SetNewBaud(Version, std::strtol(Answer, nullptr, 10), 1);
    }
    WaitKey("\nPresione una tecla para continuar...\n");
}
