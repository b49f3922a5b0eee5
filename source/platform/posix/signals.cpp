// Signal handling on POSIX systems. The handler notes the signal and wakes
// the waits through a pipe: the process then leaves through exit() from the
// wait, outside the handler. The signals interrupt blocking calls (no
// SA_RESTART), and a wait that began just before the signal still sees the
// pipe readable, so no wait sleeps through it.
#include "platform/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/terminal.h"
#include "signalwake.h"

namespace platform {

namespace {

volatile sig_atomic_t Received = 0;
int WakePipe[2] = {-1, -1};
bool Leaving = false;

extern "C" void NoteSignal(int Signal, siginfo_t* Info, void*) {
    int saved = errno;
    // abort() called by this very process: it ends now whatever we do, so
    // the terminal is put back here (async-signal-safe) and the default
    // action follows.
    if (Signal == SIGABRT && Info != nullptr && Info->si_pid == getpid()) {
        TerminalRestore();
        errno = saved;
        return;
    }
    if (Received == 0) Received = Signal;
    if (WakePipe[1] >= 0) {
        char c = 1;
        ssize_t n = write(WakePipe[1], &c, 1);
        (void)n;
    }
    errno = saved;
}

void OpenWakePipe() {
    if (WakePipe[0] >= 0 || pipe(WakePipe) != 0) return;
    for (int fd : WakePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

void EndProcessOnSignals() {
    OpenWakePipe();
    struct sigaction Action {};
    Action.sa_sigaction = NoteSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_SIGINFO;  // no SA_RESTART: blocked calls return
    sigaction(SIGINT, &Action, nullptr);
    sigaction(SIGTERM, &Action, nullptr);
    sigaction(SIGABRT, &Action, nullptr);
}

int PendingSignal() { return Received; }

void LeaveIfSignalled() {
    if (Received == 0 || Leaving) return;
    // The exit handlers wait on the link too: they must not leave again.
    Leaving = true;
    std::exit(Received);
}

namespace posix {

int SignalWakeFd() { return Leaving ? -1 : WakePipe[0]; }

}  // namespace posix

}  // namespace platform
