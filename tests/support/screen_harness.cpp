#include "screen_harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "test_files.h"

extern char** environ;

namespace {

long long NowMs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

// Runs a program to its end and answers what it wrote on standard output.
// Without Capture the output is dropped: a tmux client that starts the
// server leaves it holding the client's standard output, so a pipe there
// would never reach its end.
std::string Run(const std::vector<std::string>& argv, bool Capture = true) {
    int out[2];
    if (!Capture) {
        out[0] = -1;
        out[1] = open("/dev/null", O_WRONLY);
    } else if (pipe(out) != 0) {
        return "";
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    if (Capture) posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 0, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while (Capture && rc == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, n);
    if (Capture) close(out[0]);
    if (rc == 0) waitpid(pid, nullptr, 0);
    return text;
}

// One server per session, so parallel tests never share windows.
std::string UniqueSocket() {
    static int counter = 0;
    return "korva-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

ScreenSession::ScreenSession(const std::vector<std::string>& argv,
                             const std::vector<std::string>& env, const std::string& cwd,
                             unsigned cols, unsigned rows)
    : socket_(UniqueSocket()) {
    if (argv.empty() || !OnPath("tmux")) return;
    // The window stays after the program ends, so its exit status can be
    // read; no user configuration is read.
    char name[] = "/tmp/korva_screen_XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return;
    close(fd);
    config_ = name;
    WriteFile(config_, "set -g remain-on-exit on\nset -g status off\n");
    std::vector<std::string> args = {"new-session", "-d", "-s", "t", "-x", std::to_string(cols),
                                     "-y", std::to_string(rows)};
    if (!cwd.empty()) {
        args.push_back("-c");
        args.push_back(cwd);
    }
    // env(1) puts the variables in the program's own environment, whatever
    // the server inherited.
    args.push_back("env");
    args.insert(args.end(), env.begin(), env.end());
    args.insert(args.end(), argv.begin(), argv.end());
    Tmux(args, false);
    started_ = !Tmux({"list-panes", "-t", "t", "-F", "#{pane_id}"}).empty();
}

ScreenSession::~ScreenSession() {
    Tmux({"kill-server"});
    if (!config_.empty()) unlink(config_.c_str());
}

std::string ScreenSession::Tmux(const std::vector<std::string>& args, bool capture) const {
    std::vector<std::string> argv = {"tmux", "-L", socket_};
    if (!config_.empty()) {
        argv.push_back("-f");
        argv.push_back(config_);
    }
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv, capture);
}

std::string ScreenSession::Screen() const {
    std::string text = Tmux({"capture-pane", "-p", "-t", "t"});
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

bool ScreenSession::WaitFor(const std::string& text, int timeoutMs) const {
    // A screen line shows no trailing blanks, so a prompt is looked for
    // without its own.
    std::string shown = text.substr(0, text.find_last_not_of(' ') + 1);
    long long until = NowMs() + timeoutMs;
    do {
        if (Screen().find(shown) != std::string::npos) return true;
        usleep(150 * 1000);
    } while (NowMs() < until);
    return false;
}

void ScreenSession::Type(const std::string& text) const {
    if (!text.empty()) Tmux({"send-keys", "-t", "t", "-l", text});
}

void ScreenSession::Line(const std::string& text) const {
    Type(text);
    Key("Enter");
}

void ScreenSession::Key(const std::string& name) const { Tmux({"send-keys", "-t", "t", name}); }

int ScreenSession::Wait(int timeoutMs) const {
    long long until = NowMs() + timeoutMs;
    do {
        std::string state = Tmux({"display-message", "-p", "-t", "t", "#{pane_dead} #{pane_dead_status}"});
        if (state.compare(0, 2, "1 ") == 0) return std::atoi(state.c_str() + 2);
        usleep(150 * 1000);
    } while (NowMs() < until);
    return -1;
}
