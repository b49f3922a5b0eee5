// korva-server: the network print server that korva -k talks to. It owns one
// printer link and shares it among several clients until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "server/printserver.h"
#include "platform/socket.h"
#include "platform/terminal.h"
#include "platform/arguments.h"

namespace {

volatile std::sig_atomic_t Stop = 0;

void OnSignal(int) { Stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    PrintServerOptions O;
    int Parsed = ParsePrintServerOptions(argc, argv, O);
    if (Parsed == 2) return 0;
    if (Parsed != 0) {
        platform::TerminalWrite(PrintServerUsage, std::strlen(PrintServerUsage), true);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int Printer = OpenPrinterLink(O);
    if (Printer < 0) {
        std::fprintf(stderr, "korva-server: %s\n", PrinterOpenFailure(O, Printer).c_str());
        return 1;
    }
    platform::Handle Listener = platform::SocketListen(O.ListenAddr.c_str(), O.ListenPort);
    if (Listener < 0) {
        std::fprintf(stderr, "korva-server: no se puede atender en %s:%d\n",
                     O.ListenAddr.c_str(), O.ListenPort);
        return 1;
    }
    // The first line says where clients find us (the port chosen for -l 0).
    std::printf("%s:%d\n", O.ListenAddr.c_str(), platform::SocketLocalPort(Listener));
    std::fflush(stdout);

    RunPrintServer(O, Listener, Printer, &Stop);
    platform::SocketClose(Listener);
    std::fprintf(stderr, "korva-server: fin\n");
    return 0;
}
