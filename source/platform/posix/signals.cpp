// Signal handling on POSIX systems.
#include "platform/signals.h"

#include <signal.h>

#include <csignal>
#include <cstdlib>

namespace {

extern "C" void EndOnSignal(int Signal) {
    // A second signal while the exit handlers run must not start them again.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::exit(Signal);
}

}  // namespace

namespace platform {

void EndProcessOnSignals() {
    struct sigaction Action {};
    Action.sa_handler = EndOnSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = 0;
    sigaction(SIGINT, &Action, nullptr);
    sigaction(SIGTERM, &Action, nullptr);
    sigaction(SIGABRT, &Action, nullptr);
}

}  // namespace platform
