// Ending the process on Windows: Ctrl+C and Ctrl+Break come to the console
// control handler on a thread of its own, closing the console window too.
// The handler only takes note and wakes the waits (an event they wait on
// beside their own handle); the main thread then leaves through exit() from
// the wait, so the exit handlers never run beside it. SIGTERM and SIGABRT
// are the C runtime's, raised on the thread that asks: that thread leaves
// through exit() at once. The status is the C runtime's signal number:
// 2 for an interrupt, 15 for a termination, 22 (Windows' SIGABRT) for an
// abort.
#include "platform/signals.h"

#include <windows.h>

#include <csignal>
#include <cstdlib>

#include "signalwake.h"

namespace platform {

namespace {

volatile LONG Received = 0;
volatile LONG Leaving = 0;
HANDLE Wake = nullptr;

void Note(int Signal) {
    InterlockedCompareExchange(&Received, Signal, 0);
    if (Wake != nullptr) SetEvent(Wake);
}

BOOL WINAPI OnConsoleEvent(DWORD Event) {
    switch (Event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            Note(SIGINT);
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            Note(SIGTERM);
            // Returning ends the process at once: wait here until the main
            // thread's exit ends this thread with it.
            Sleep(INFINITE);
            return TRUE;
        default:
            return FALSE;
    }
}

extern "C" void EndOnSignal(int Signal) {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    Note(Signal);
    LeaveIfSignalled();
}

}  // namespace

void EndProcessOnSignals() {
    if (Wake == nullptr) Wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    std::signal(SIGTERM, EndOnSignal);
    std::signal(SIGABRT, EndOnSignal);
}

int PendingSignal() { return static_cast<int>(Received); }

void LeaveIfSignalled() {
    if (Received == 0) return;
    // A second event while the exit handlers run must not start them again.
    if (InterlockedExchange(&Leaving, 1) != 0) return;
    std::exit(static_cast<int>(Received));
}

namespace win32 {

HANDLE SignalWakeEvent() { return Leaving ? nullptr : Wake; }

}  // namespace win32

}  // namespace platform
