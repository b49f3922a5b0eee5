// korva-server as a program: its command line, its signals, and its life as
// a Windows service. It owns one printer link and shares it among several
// clients until SIGINT or SIGTERM (a second one ends the exchange in course
// at once), or, as a service, until the service manager stops it.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/service.h"
#include "platform/socket.h"
#include "platform/terminal.h"
#include "server/printserver.h"
#include "serverlog.h"

namespace {

volatile std::sig_atomic_t Stop = 0;

void OnSignal(int) {
    if (Stop < 2) Stop = Stop + 1;
}

// Opens the printer and the listening socket, and serves until *StopFlag.
int Serve(const PrintServerOptions& O, volatile std::sig_atomic_t* StopFlag) {
    if (!O.LogFile.empty() && !LogToFile(O.LogFile)) {
        std::fprintf(stderr, "korva-server: no se puede escribir el registro en %s\n", O.LogFile.c_str());
        return 1;
    }
    int Printer = OpenPrinterLink(O);
    if (Printer < 0) {
        Warn("%s", PrinterOpenFailure(O, Printer).c_str());
        return 1;
    }
    platform::Handle Listener = platform::SocketListen(O.ListenAddr.c_str(), O.ListenPort);
    if (Listener < 0) {
        Warn("no se puede atender en %s:%d", O.ListenAddr.c_str(), O.ListenPort);
        return 1;
    }
    // The first line says where clients find us (the port chosen for -l 0);
    // an IPv6 address in brackets, as -l takes it.
    bool V6 = O.ListenAddr.find(':') != std::string::npos;
    std::string Where = (V6 ? "[" + O.ListenAddr + "]" : O.ListenAddr) + ":" +
                        std::to_string(platform::SocketLocalPort(Listener));
    std::printf("%s\n", Where.c_str());
    std::fflush(stdout);
    Log("atiende en %s", Where.c_str());

    RunPrintServer(O, Listener, Printer, StopFlag);
    platform::SocketClose(Listener);
    Log("fin");
    return 0;
}

// What a service reads: its options, already checked.
struct ServiceRun {
    PrintServerOptions O;
};

int ServeAsService(volatile std::sig_atomic_t* StopFlag, void* User) {
    return Serve(static_cast<ServiceRun*>(User)->O, StopFlag);
}

// Parses argv from First on as korva-server's options (argv[0] kept).
int ParseFrom(int argc, char** argv, int First, PrintServerOptions& O) {
    std::vector<char*> Args = {argv[0]};
    for (int i = First; i < argc; i++) Args.push_back(argv[i]);
    return ParsePrintServerOptions(static_cast<int>(Args.size()), Args.data(), O);
}

// --servicio instalar|quitar|ejecutar NOMBRE [opciones...]
int ServiceCommand(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "korva-server: uso: --servicio instalar|quitar NOMBRE [opciones...]\n");
        return 1;
    }
    std::string Verb = argv[2], Name = argv[3];
    if (!platform::ServicesHere()) {
        std::fprintf(stderr, "korva-server: %s\n", platform::ServiceRemove(Name).c_str());
        return 1;
    }
    if (Verb == "quitar") {
        std::string Wrong = platform::ServiceRemove(Name);
        if (!Wrong.empty()) {
            std::fprintf(stderr, "korva-server: %s: %s\n", Name.c_str(), Wrong.c_str());
            return 1;
        }
        std::printf("servicio %s quitado\n", Name.c_str());
        return 0;
    }
    ServiceRun Run;
    int Parsed = ParseFrom(argc, argv, 4, Run.O);
    if (Parsed != 0) {
        if (Parsed == 1) platform::TerminalWrite(PrintServerUsage, std::strlen(PrintServerUsage), true);
        return Parsed == 3 ? 2 : 1;
    }
    if (Verb == "ejecutar") {
        int Rc = platform::RunAsService(Name, ServeAsService, &Run);
        if (Rc == -1) std::fprintf(stderr, "korva-server: solo el administrador de servicios ejecuta el servicio\n");
        return Rc < 0 ? 1 : Rc;
    }
    if (Verb != "instalar") {
        std::fprintf(stderr, "korva-server: --servicio instalar o quitar, no %s\n", Verb.c_str());
        return 1;
    }
    std::vector<std::string> Args = {"--servicio", "ejecutar", Name};
    for (int i = 4; i < argc; i++) Args.push_back(argv[i]);
    // A service has no console: its log goes to a file of its own.
    std::string LogPath = Run.O.LogFile;
    if (LogPath.empty()) {
        std::string Folder = platform::SharedDataFolder() + "\\korva";
        platform::MakeFolder(Folder);
        LogPath = Folder + "\\servidor-" + Name + ".log";
        Args.push_back("--registro");
        Args.push_back(LogPath);
    }
    std::string Wrong = platform::ServiceInstall(Name, platform::OwnProgramPath(), Args);
    if (!Wrong.empty()) {
        std::fprintf(stderr, "korva-server: %s: %s\n", Name.c_str(), Wrong.c_str());
        return 1;
    }
    std::printf("servicio %s instalado; registro en %s\n", Name.c_str(), LogPath.c_str());
    return 0;
}

}  // namespace

int KorvaServerMain(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--servicio") == 0) return ServiceCommand(argc, argv);
    PrintServerOptions O;
    int Parsed = ParsePrintServerOptions(argc, argv, O);
    if (Parsed == 2) return 0;
    // A wrong configuration file: a service manager must not start it again.
    if (Parsed == 3) return 2;
    if (Parsed != 0) {
        platform::TerminalWrite(PrintServerUsage, std::strlen(PrintServerUsage), true);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return Serve(O, &Stop);
}
