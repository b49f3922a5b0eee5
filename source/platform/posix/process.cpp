// Starting a program with posix_spawnp: the argument vector goes straight to
// the program, and a program that is missing is told apart from one that ran
// and failed.
#include "platform/process.h"
#include "platform/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

extern char** environ;

namespace platform {

// execvp looks on PATH alone.
const char* ProgramPlaces() { return "en las carpetas del PATH"; }

namespace {

const int StillRunning = -100;

void Nap(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// Waits for the child without ever leaving it a zombie.
int Reap(pid_t pid, bool block) {
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, block ? 0 : WNOHANG);
        if (r == pid) break;
        if (r == 0) return StillRunning;
        if (r < 0 && errno == EINTR) continue;
        return RUN_KILLED;  // lost track of it: count it as failed
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return RUN_KILLED;
}

// Asks the child to end, and forces it when it does not within a second.
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; i++) {
        if (Reap(pid, false) != StillRunning) return;
        Nap(20);
    }
    kill(pid, SIGKILL);
    Reap(pid, true);
}

}  // namespace

int RunToFile(const std::vector<std::string>& Argv, const char* OutputPath,
              bool (*KeepWaiting)(void* Context), void* Context) {
    if (Argv.empty() || !OutputPath) return RUN_NOT_STARTED;
    int Out = open(OutputPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Out < 0) return RUN_NO_OUTPUT;

    std::vector<char*> Args;
    for (const std::string& a : Argv) Args.push_back(const_cast<char*>(a.c_str()));
    Args.push_back(nullptr);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Out, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, Args[0], &Actions, nullptr, Args.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(Out);
    if (rc != 0) return RUN_NOT_STARTED;

    for (;;) {
        int r = Reap(pid, false);
        if (r != StillRunning) {
            // An exec that failed in the child (older C libraries report it
            // this way) is a program that could not start.
            return r == 127 ? RUN_NOT_STARTED : r;
        }
        // Ending the process must not leave the program running behind.
        bool Ending = PendingSignal() != 0;
        if (Ending || (KeepWaiting && !KeepWaiting(Context))) {
            Stop(pid);
            if (Ending) LeaveIfSignalled();
            return RUN_STOPPED;
        }
        Nap(10);
    }
}

long ProcessId() { return static_cast<long>(::getpid()); }

}  // namespace platform
