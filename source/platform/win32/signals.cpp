// Ending the process on Windows: Ctrl+C and Ctrl+Break come to the console
// control handler (on a thread of their own), closing the console window
// too; SIGTERM and SIGABRT are the C runtime's. Each ends through exit(), so
// the exit handlers restore the console and close the printer link. The
// status is the C runtime's signal number: 2 for an interrupt, 15 for a
// termination, 22 (Windows' SIGABRT) for an abort.
#include "platform/signals.h"

#include <windows.h>

#include <csignal>
#include <cstdlib>

namespace {

volatile LONG Ending = 0;

void EndWith(int Status) {
    // A second event while the exit handlers run must not start them again.
    if (InterlockedExchange(&Ending, 1) != 0) return;
    std::exit(Status);
}

BOOL WINAPI OnConsoleEvent(DWORD Event) {
    switch (Event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            EndWith(SIGINT);
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            EndWith(SIGTERM);
            return TRUE;
        default:
            return FALSE;
    }
}

extern "C" void EndOnSignal(int Signal) {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    EndWith(Signal);
}

}  // namespace

namespace platform {

void EndProcessOnSignals() {
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    std::signal(SIGTERM, EndOnSignal);
    std::signal(SIGABRT, EndOnSignal);
}

}  // namespace platform
