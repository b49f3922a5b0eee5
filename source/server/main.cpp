// korva-server: the network print server that korva -k talks to. It owns one
// printer link and shares it among several clients until SIGINT or SIGTERM
// (a second one ends the exchange in course at once).
#include <csignal>
#include <cstdio>
#include <string>

#include "server/printserver.h"
#include "platform/socket.h"
#include "serverlog.h"

namespace {

volatile std::sig_atomic_t Stop = 0;

void OnSignal(int) {
    if (Stop < 2) Stop = Stop + 1;
}

}  // namespace

int main(int argc, char** argv) {
    PrintServerOptions O;
    int Parsed = ParsePrintServerOptions(argc, argv, O);
    if (Parsed == 2) return 0;
    // A wrong configuration file: a service manager must not start it again.
    if (Parsed == 3) return 2;
    if (Parsed != 0) {
        std::fputs(PrintServerUsage, stderr);
        return 1;
    }
    if (!O.LogFile.empty() && !LogToFile(O.LogFile)) {
        std::fprintf(stderr, "korva-server: no se puede escribir el registro en %s\n", O.LogFile.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int Printer = OpenPrinterLink(O);
    if (Printer < 0) {
        Warn("no se pudo abrir el impresor en %s (error %d)", O.Printer.c_str(), Printer);
        return 1;
    }
    platform::Handle Listener = platform::SocketListen(O.ListenAddr.c_str(), O.ListenPort);
    if (Listener < 0) {
        Warn("no se puede atender en %s:%d", O.ListenAddr.c_str(), O.ListenPort);
        return 1;
    }
    // The first line says where clients find us (the port chosen for -l 0).
    std::printf("%s:%d\n", O.ListenAddr.c_str(), platform::SocketLocalPort(Listener));
    std::fflush(stdout);

    RunPrintServer(O, Listener, Printer, &Stop);
    platform::SocketClose(Listener);
    Log("fin");
    return 0;
}
