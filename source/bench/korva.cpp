// Start-up: the command line, the printer link, the model in use, the debug
// log and the keep-alive callback the link library calls while it waits.
#include "base/address.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "bench/loop.h"
#include "bench/sending.h"
#include "bench/maintenance.h"
#include "bench/ipclient.h"
#include "bench/autoport.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/menus.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"
#include "korvalink.hpp"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/localtime.h"
#include "platform/serial.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "sim/sim.h"

// ---- state of a run ---------------------------------------------------------
int Verbose = 0;
int LogFileEnabled = 0;
char LogFile[platform::PathBytes] = "";
char Modelo[100] = "";
char PortName[512] = "";
int ComPort = 0;
int SerialMode = 0;
int NetworkMode = 0;
int NetClientMode = 0;
char IPServer[100] = "";
int PortServer = 20000;
int SaveCommands = 0;
char CommandsFile[platform::PathBytes] = "";
int TimeMeasurement = 0;
int UtilizarProtocoloEpson = 0;
long BaudRate = 0;
int CommHandler = -1;
bool ConnectionEstablished = false;
int DiscoveringModel = 0;
int Version = 0;
int NPages = 0;
int Page = 1;
std::string CommParams;
int KeepAliveCounter = 0;
int KeepAliveEnabled = 1;
int Programming = 0;
int Playing = 0;

long NewBaudRequested = -1;
int SimMode = 0;
int DeviceMode = 0;
int AutoPortMode = 0;
int ModeloGiven = 0;

namespace {

const char Usage1[] =
    "\nVersión programa: V6.08\n\nFuncionando con conexion directa al controlador :\n\n"
    "Uso : %s -p port [-b bauds] [opciones...]\n\n"
    "   -p port   ..... donde port es el COM serie a utilizar\n"
    "   -b bauds  ..... define la velocidad de la comunicación\n\n"
    "Funcionando como cliente de red :\n\n"
    "   Uso : %s -k -c ipaddr [-r port] [opciones...]\n\n"
    "   -k        ..... envia los comandos a un servidor de red\n"
    "   -c ipaddr ..... nombre o direccion de IP del servidor\n"
    "   -r port   ..... port del servidor de red (default: 20000)\n\n"
    "Funcionando en comunicacion con un conversor Ethernet-Serie\n\n"
    "   -e        ..... envia los comandos a un conversor Ethernet-Serie\n"
    "   -c ipaddr ..... nombre o direccion de IP del conversor\n"
    "   -r port   ..... port o socket asociado al puerto serie\n\n"
    "Opciones generales :\n\n";

const char UsageModelo[] =
    "   -m modelo ..... modelo puede ser cualquiera de los siguientes strings :";

const char UsageCommonOptions[] =
    "   -v        ..... imprime información de debug\n"
    "   -l log    ..... loguea en un archivo la información de debug\n"
    "   -s archivo..... almacena en un archivo los comandos ejecutados\n"
    "   -t        ..... mide tiempo de ejecución de comandos (loguea en cmdtime.log)\n"
    "   -z        ..... modo Epson\n\n";

// Added after the documented lines: the port scan.
const char UsageAuto[] =
    "   -p auto   ..... busca el controlador en cada puerto serie presente\n\n";

// The -p text that asks for the scan of every serial port.
const char AutoPortText[] = "auto";

// The -p text of the in-process simulated printer, alone or as "sim:KEY".
const char SimPrefix[] = "sim";

// The port given with the address in -p ADDR:PORT, -1 when none was.
int PortFromAddress = -1;

// The program path as typed, for the usage text.
const char* ProgramPath = "korva";

// The debug log stays open for the whole run once written to.
FILE* DebugLog = nullptr;

// What -p named when it was not a COM number or an address.
char SimKey[100] = "";

// The system error of a debug log the link library could not open (-l), 0
// when it opened or was not asked for.
int LogOpenError = 0;

// Copies an option text into a fixed field; a text that does not fit is
// refused, since a cut path or host names something else than was typed.
bool CopyField(char* Field, size_t Size, const char* Text) {
    size_t n = Text ? std::strlen(Text) : 0;
    if (n >= Size) return false;
    if (n) std::memcpy(Field, Text, n);
    Field[n] = '\0';
    return true;
}

const char PortRange[] = "el port TCP va de 1 a 65535";

// Says which option was refused and why; the caller ends the run.
int Refused(const char* Why, int Option, const char* Text) {
    ShowLine("Valor inválido para -%c: %s (%s)\n", Option, Text, Why);
    return -2;
}

// $NAME stands for the value of the environment variable NAME when it is set.
const char* ExpandArgument(const char* Argument) {
    if (Argument && Argument[0] == '$') {
        const char* Value = std::getenv(Argument + 1);
        if (Value) return Value;
    }
    return Argument;
}

[[noreturn]] void usage(const char* Path) {
    std::string Text;
    int Need = std::snprintf(nullptr, 0, Usage1, Path, Path);
    if (Need > 0) {
        Text.resize(static_cast<size_t>(Need) + 1);
        std::snprintf(&Text[0], Text.size(), Usage1, Path, Path);
        Text.resize(static_cast<size_t>(Need));
    }
    Console::Print(Text);
    Console::Print(std::string(UsageModelo));
    ImprimirModelos("                   ");
    Console::Print(std::string(UsageCommonOptions));
    Console::Print(std::string(UsageAuto));
    Console::FlushOutput();
    std::exit(1);
}

bool StartsWithSim(const char* Text) {
    size_t n = std::strlen(SimPrefix);
    return std::strncmp(Text, SimPrefix, n) == 0 && (Text[n] == '\0' || Text[n] == ':');
}

// A text option into its field, or the reason it is refused.
int TakeText(char* Field, size_t Size, int Option, const char* Text) {
    if (CopyField(Field, Size, Text)) return 0;
    char Why[48];
    std::snprintf(Why, sizeof Why, "más de %u caracteres", static_cast<unsigned>(Size - 1));
    return Refused(Why, Option, Text);
}

// The -p text: an address (with or without its port) selects the converter
// link, "sim[:KEY]" the simulated printer, a path a serial device, anything
// else a COM number. Answers 0, or -2 after saying why the text is refused.
int TakePortText(const char* Text) {
    std::string Address;
    int Port = 0;
    int Kind = SplitAddressPort(Text, Address, Port);
    if (Kind < 0) return Refused(PortRange, 'p', Text);
    if (Kind > 0) {
        CopyField(IPServer, sizeof IPServer, Address.c_str());
        PortFromAddress = Port;
        NetworkMode = 1;
        return 0;
    }
    if (IsIPAddress(Text)) {
        // Only the first 15 characters are examined: a longer text would be
        // used whole as the host, which is not the address that was checked.
        if (std::strlen(Text) > MaxAddressText)
            return Refused("una dirección IP tiene a lo sumo 15 caracteres", 'p', Text);
        CopyField(IPServer, sizeof IPServer, Text);
        NetworkMode = 1;
        return 0;
    }
    if (TakeText(PortName, sizeof PortName, 'p', Text) < 0) return -2;
    ComPort = std::atoi(PortName);
    int Named = platform::SerialPortNumber(PortName);
    if (Named > 0) ComPort = Named;
    SerialMode = 1;
    SimMode = 0;
    DeviceMode = 0;
    AutoPortMode = std::strcmp(PortName, AutoPortText) == 0;
    if (AutoPortMode) {
        // The scan opens the ports itself, once the model question is known.
    } else if (StartsWithSim(PortName)) {
        SimMode = 1;
        const char* Key = PortName + std::strlen(SimPrefix);
        if (!CopyField(SimKey, sizeof SimKey, *Key == ':' ? Key + 1 : ""))
            return Refused("modelo de más de 99 caracteres", 'p', Text);
    } else if (platform::IsDevicePath(PortName)) {
        DeviceMode = 1;
    }
    return 0;
}

struct ResultWords {
    int Result;
    const char* Words;
};

// What the print-server client's start answers (bench/ipclient.cpp).
const ResultWords ServerResults[] = {
    {-12, "no se pudo crear el socket"},
    {-13, "servidor no encontrado"},
    {-14, "no se pudo conectar con el servidor"},
    {0, nullptr},
};

// What korvalink's opening of a converter link answers.
const ResultWords LinkResults[] = {
    {KL_ERR_OPEN, "no se pudo abrir el enlace"},
    {KL_ERR_CONNECT, "no se pudo conectar con el conversor"},
    {KL_ERR_ARGUMENT, "dirección o puerto inválidos"},
    {0, nullptr},
};

const char* WordsOf(const ResultWords* Table, int Result) {
    for (; Table->Words != nullptr; Table++)
        if (Table->Result == Result) return Table->Words;
    return "error desconocido";
}

[[noreturn]] void ConnectFailure(int Result) {
    ShowLine("ERROR %d (%s).\n", Result, WordsOf(NetClientMode ? ServerResults : LinkResults, Result));
    ShowLine("No se pudo realizar la conexion con %s (port %d)\n", IPServer, PortServer);
    std::exit(1);
}

// After "Error abriendo ...": why, in the system's words, and where a
// technician looks (the simulated printer has no port to look at).
void PortFailureReason(int Result) {
    char Why[512] = "";
    int Code = 0;
    KorvaLinkOpenError(&Code, Why, sizeof Why);
    ShowLine("%s\n", Code != 0 && Why[0] != '\0' ? Why : KorvaLinkErrorText(Result));
    if (!SimMode) ShowLine("%s\n", platform::SerialPortAdvice());
}

// Opens the link the options asked for; every failure ends the program.
void OpenLink() {
    if (NetClientMode) {
        if (IPServer[0] == '\0' || PortServer == 0) usage(ProgramPath);
        int Result = OpenConnection(PortServer, IPServer);
        if (Result < 0) ConnectFailure(Result);
        ConnectionEstablished = true;
        return;
    }
    if (NetworkMode) {
        if (IPServer[0] == '\0' || PortServer == 0) usage(ProgramPath);
        CommHandler = OpenTcpFiscal(IPServer, PortServer, 15000, 0);
        if (CommHandler < 0) ConnectFailure(CommHandler);
        ConnectionEstablished = true;
        return;
    }
    if (AutoPortMode) return;  // each port is opened by the scan
    if (SimMode) {
        // Without a key of its own the simulated printer plays the model
        // named with -m, so "-p sim -m lem" talks to a lem.
        const char* Key = SimKey;
        if (Key[0] == '\0' && Modelo[0] != '\0' && GetVersionCF(Modelo) >= 0) Key = Modelo;
        CommHandler = OpenSimFiscal(Key);
    } else if (DeviceMode) {
        CommHandler = OpenDeviceFiscal(PortName, 0);
    } else {
        if (ComPort == 0) usage(ProgramPath);
        CommHandler = OpenComFiscal(ComPort, 0);
    }
    if (CommHandler < 0) {
        if (SimMode || DeviceMode)
            ShowLine("Error abriendo %s\n", PortName);
        else
            ShowLine("Error abriendo COM%d\n", ComPort);
        PortFailureReason(CommHandler);
        std::exit(1);
    }
}

void AtExit() {
    done();
    Console::RestoreTitle();
    RestoreStdin();
}

// The link as the title names it: the port, the converter or the server.
std::string LinkLabel() {
    if (NetClientMode) return std::string("servidor ") + IPServer + ":" + std::to_string(PortServer);
    if (NetworkMode) return std::string(IPServer) + ":" + std::to_string(PortServer);
    if (SimMode || DeviceMode || AutoPortMode) return PortName;
    return platform::SerialPortShownName(ComPort);
}

// The window says which printer it works on ("korva - COM5 - kal").
void ShowTitle() {
    const MODELO* M = GetModelo(Version);
    Console::SetTitle("korva - " + LinkLabel() + " - " + (M != nullptr ? M->strModel : Modelo));
}

// Started from the Explorer or a shortcut, on a console of its own: what a
// run prints before the menu vanishes with the window, so a run that ends
// before the menu waits for Enter, and with no arguments the program asks
// for the port instead of showing the usage.
bool MenuReached = false;

void WaitBeforeClosing() {
    if (MenuReached) return;
    Console::FlushOutput();
    std::printf("\nPresione Entrar para cerrar la ventana...");
    std::fflush(stdout);
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
    }
}

// Asks for the -p text until it is one; answers false when the input ended.
bool AskPort(std::string& Port) {
    for (;;) {
        Console::Print("Puerto del impresor: un número de puerto COM (por ejemplo 5),\n"
                       "sim (impresor simulado) o auto (buscar el impresor) [sim]: ");
        Console::FlushOutput();
        char Line[512];
        if (std::fgets(Line, sizeof Line, stdin) == nullptr) return false;
        Port = Line;
        while (!Port.empty() && (Port.back() == '\n' || Port.back() == '\r' || Port.back() == ' '))
            Port.pop_back();
        if (Port.empty()) Port = SimPrefix;
        if (IsPortAnswer(Port)) return true;
        Console::Print("\"" + Port + "\" no es un puerto: escriba 5 o COM5 (vea el Administrador de "
                       "dispositivos), sim o auto.\n\n");
    }
}

// Finds the model: named with -m, or asked to the controller.
void EstablishModel() {
    DiscoveringModel = 1;
    Programming = 0;
    Playing = 0;
    if (ModeloGiven) {
        BaudRate = 9600;
        Version = GetVersionCF(Modelo);
        if (Version < 0) {
            ShowLine("Modelo \"%s\" NO reconocido\n", Modelo);
            std::exit(1);
        }
        if (AutoPortMode) OpenPortAnswering();
        if (ImpresorManejaStatprn(Version)) NewProtocol();
    } else {
        Version = AutoPortMode ? CheckControllerOnPorts() : CheckController();
        if (Version < 0) std::exit(1);
    }
    DiscoveringModel = 0;
}

}  // namespace

bool IsPortAnswer(const std::string& Port) {
    const char* Text = Port.c_str();
    std::string Address;
    int TcpPort = 0;
    bool Number = !Port.empty() && Port.find_first_not_of("0123456789") == std::string::npos && std::atoi(Text) > 0;
    return Number || platform::SerialPortNumber(Text) > 0 || StartsWithSim(Text) || Port == AutoPortText ||
           SplitAddressPort(Text, Address, TcpPort) > 0 || IsIPAddress(Text) || platform::IsDevicePath(Text);
}

int ReadOptions(int argc, char* argv[]) {
    iniopt();
    PortFromAddress = -1;
    ModeloGiven = 0;
    int Option;
    while ((Option = getopt(argc, argv, "vup:b:l:m:s:kr:c:etz")) != -1) {
        const char* Argument = ExpandArgument(optarg);
        int Rc = 0;
        switch (Option) {
            case 'p': Rc = TakePortText(Argument); break;
            case 'b': NewBaudRequested = std::atol(Argument); break;
            case 'l':
                LogFileEnabled = 1;
                Rc = TakeText(LogFile, sizeof LogFile, Option, Argument);
                if (Rc == 0) {
                    errno = 0;
                    LogOpenError = SetFileLog(LogFile) < 0 ? (errno ? errno : EIO) : 0;
                }
                break;
            case 'm':
                // An empty name is a name too: it is looked up, not taken
                // for the absence of -m (which would detect instead).
                ModeloGiven = 1;
                Rc = TakeText(Modelo, sizeof Modelo, Option, Argument);
                break;
            case 's':
                SaveCommands = 1;
                Rc = TakeText(CommandsFile, sizeof CommandsFile, Option, Argument);
                break;
            case 'k': NetClientMode = 1; break;
            case 'r':
                if (!PortNumber(Argument, &PortServer))
                    Rc = Refused(PortRange, Option, Argument);
                break;
            case 'c': Rc = TakeText(IPServer, sizeof IPServer, Option, Argument); break;
            case 'e': NetworkMode = 1; break;
            case 't': TimeMeasurement = 1; break;
            case 'v': Verbose = 1; break;
            case 'z': UtilizarProtocoloEpson = 1; break;
            default: return -1;  // -u, an unknown option, a missing argument
        }
        if (Rc < 0) return Rc;
    }
    // The port written with the address is the one meant, wherever -r stands.
    if (PortFromAddress > 0) PortServer = PortFromAddress;
    if (UtilizarProtocoloEpson) SetModoEpson(1);
    return 0;
}


void FISdebug(const char* format, ...) {
    char Message[1000];
    va_list Arguments;
    va_start(Arguments, format);
    std::vsnprintf(Message, sizeof Message, format, Arguments);
    va_end(Arguments);

    if (LogFileEnabled) {
        if (!DebugLog) {
            DebugLog = platform::OpenFile(LogFile, "ab");
            if (!DebugLog) {
                ShowOpenFailure(LogFile, errno);
                std::exit(1);
            }
        }
        std::tm t = platform::LocalTimeNow();
        std::fprintf(DebugLog, "%02d%02d%02d-%02d%02d%02d: %s%s", t.tm_mday, t.tm_mon + 1,
                     t.tm_year % 100, t.tm_hour, t.tm_min, t.tm_sec, Message,
                     platform::LineEnd());
        std::fflush(DebugLog);
    }
    if (Verbose) {
        ShowLine("%s\n", Message);
        ShowLine("\n\r");
    }
}

void KORVALINK_CALL KeepAlive(int Caracter, int Port) {
    (void)Port;
    if (!KeepAliveEnabled) return;
    if (ESCPressed()) {
        if (DiscoveringModel) DetectionAbandoned();
        // A busy printer may keep the link waiting for long: ESC gives up
        // the wait (the command may still be carried out by the printer).
        korvalink::AbandonExchange();
    }
    if (Caracter == 0x14) ShowLine("DC4 ");
    if (Caracter == 0x12) ShowLine("DC2 ");
    KeepAliveCounter++;
}

void done() {
    if (CommHandler != -1) {
        CloseComFiscal(CommHandler);
        CommHandler = -1;
    }
    if (NetClientMode) CloseConnection();
}

void SetCommParams() {
    if (NetClientMode || NetworkMode) {
        CommParams = IPServer;
    } else {
        char Speed[32];
        std::snprintf(Speed, sizeof Speed, "%6ld Baudios", BaudRate);
        CommParams = Speed;
    }
}

int KorvaMain(int argc, char* argv[]) {
    if (argc > 0 && argv[0]) ProgramPath = argv[0];
    std::string AskedPort;
    std::vector<char*> Asked;
    bool Alone = platform::TerminalOwnedAlone();
    if (Alone) {
        std::atexit(WaitBeforeClosing);
        // From the Start menu korva starts in its own folder, where the
        // files it writes (-l, -s, -t, sequences) cannot go.
        std::string Folder = platform::EnterUserFolder("korva");
        if (!Folder.empty()) Console::Print("Carpeta de trabajo: " + Folder + "\n");
    }
    if (argc <= 1 && Alone) {
        if (!AskPort(AskedPort)) std::exit(1);
        Asked = {argv[0], const_cast<char*>("-p"), &AskedPort[0], nullptr};
        argc = 3;
        argv = Asked.data();
    }
    int Options = ReadOptions(argc, argv);
    if (Options == -2) {
        Console::FlushOutput();
        std::exit(1);
    }
    if (Options < 0) usage(ProgramPath);
    if (!NetClientMode && !SerialMode && !NetworkMode) usage(ProgramPath);
    // The debug log is written to only while the model is detected, so with
    // -m a log that cannot be opened would go missing without a word: it is
    // refused now, as it would be at its first line.
    if (LogFileEnabled && LogOpenError) {
        ShowOpenFailure(LogFile, LogOpenError);
        std::exit(1);
    }
    // The command file and the timing log would otherwise fail only at the
    // first command, ending the session in the middle or losing the times.
    if (SaveCommands) CheckCommandsFile();
    if (TimeMeasurement) OpenTimeLog();

    // The terminal is restored and the link closed on every way out, also
    // when the link cannot be opened or a signal arrives while it opens.
    OpenStdin();
    std::atexit(AtExit);
    platform::EndProcessOnSignals();
    OpenLink();
    SetKeepAliveHandler(KeepAlive);

    EstablishModel();

    if (NewBaudRequested != -1 && SetNewBaud(Version, NewBaudRequested, 0) < 0) std::exit(1);

    Playing = 0;
    NPages = static_cast<int>(GetNPages(Version));
    if (NPages == 0) {
        ShowLine("No hay menú para éste impresor\n");
        std::exit(1);
    }
    if (UsaVarianteAlternativa(Version)) {
        UtilizarProtocoloEpson = 1;
        SetModoEpson(1);
    }
    SetCommParams();
    ShowTitle();
    MenuReached = true;

    PrintMenu(Version, Page, NPages, CommParams.c_str());
    CommandLoop();
    return 0;
}
