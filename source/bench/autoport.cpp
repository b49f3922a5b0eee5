// korva -p auto: a technician often does not know which port the printer is
// on. Every serial port present is opened in turn and the printer looked for
// there; the first port where one answers is the link of the run.
#include "bench/autoport.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/maintenance.h"
#include "bench/state.h"
#include "console/console.h"
#include "console/utils.h"
#include "korvalink.h"
#include "platform/serialports.h"

const char PortsVariable[] = "KORVA_PUERTOS";

namespace {

const char StatusRequest[] = {0x2A, 0};

// The ports named in the environment, else the ones the system lists.
std::vector<std::string> Candidates() {
    const char* Named = std::getenv(PortsVariable);
    if (Named == nullptr) return platform::ListSerialPorts();
    std::vector<std::string> Ports;
    std::string Port;
    char Separator = platform::PathListSeparator();
    for (const char* c = Named;; c++) {
        if (*c == Separator || *c == 0) {
            if (!Port.empty()) Ports.push_back(Port);
            Port.clear();
            if (*c == 0) break;
        } else {
            Port += *c;
        }
    }
    return Ports;
}

// A framed answer of any kind says a printer is on the line, whether it is
// busy (STATPRN) or speaks the other variant (a model that uses it has it
// switched on once the model is known). One speed, so one round: the
// link's whole wait.
bool AnswersAtStartSpeed(SearchRound) {
    ShowLine(".");
    if (ESCPressed()) DetectionAbandoned();
    int Result = EnviarComando(CommHandler, StatusRequest, &FiscalStatus, &PrinterStatus,
                               FiscalAnswer);
    return Result == 0 || Result == KL_STATPRN || Result == KL_OTHER_VARIANT;
}

bool AnswersAtSomeSpeed(SearchRound Round) {
    long Speed = SearchSpeed(Round);
    if (Speed == 0) return false;
    ShowSpeedFound(Speed);
    return true;
}

// Opens each candidate in turn and keeps the first where Probe finds a
// printer; the port becomes the link of the run, named as it was tried.
// False when no port had one.
bool Scan(const std::vector<std::string>& Ports, bool (*Probe)(SearchRound), SearchRound Round) {
    for (const std::string& Port : Ports) {
        ShowLine("\nProbando puerto %s ", Port.c_str());
        if (ESCPressed()) DetectionAbandoned();
        int Handle = OpenDeviceFiscal(Port.c_str(), 0);
        if (Handle < 0) {
            ShowLine("(no se puede abrir)");
            continue;
        }
        CommHandler = Handle;
        if (Probe(Round)) {
            // The run goes on as if -p had named this port.
            std::snprintf(PortName, sizeof PortName, "%s", Port.c_str());
            DeviceMode = 1;
            return true;
        }
        CloseComFiscal(Handle);
        CommHandler = -1;
    }
    return false;
}

std::vector<std::string> PortsToTry() {
    std::vector<std::string> Ports = Candidates();
    if (Ports.empty()) ShowLine("\nNo hay puertos serie para probar.");
    return Ports;
}

}  // namespace

int CheckControllerOnPorts() {
    ShowLine("Buscando controlador fiscal");
    // One try per request: on a silent port a retry only doubles the wait.
    int SavedRetries = SetCommandRetries(1);
    // Every port in the quick round first (SearchSpeed), so that a printer
    // on the last port is found without the patient round on the silent ones.
    std::vector<std::string> Ports = PortsToTry();
    if (!Scan(Ports, AnswersAtSomeSpeed, SearchRound::Quick) &&
        !Scan(Ports, AnswersAtSomeSpeed, SearchRound::Patient))
        ControllerNotFound();
    int Found = IdentifyController();
    SetCommandRetries(SavedRetries);
    return Found;
}

void OpenPortAnswering() {
    ShowLine("Buscando el impresor a %ld baudios", BaudRate);
    int SavedRetries = SetCommandRetries(1);
    if (!Scan(PortsToTry(), AnswersAtStartSpeed, SearchRound::Patient)) ControllerNotFound();
    ShowLine("\n");
    SetCommandRetries(SavedRetries);
}
