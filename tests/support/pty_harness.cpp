/*
 * Runs a program with a pseudo-terminal's slave side as its controlling terminal and standard
 * streams. The master stays in the parent, non-blocking, and Pump gathers everything the child
 * writes into output_. Send and Type write keystrokes, pumping while the master is full. WaitFor
 * looks for text after the point set by Mark. Reap records the exit once in exited_ and status_,
 * which Wait, Running and the destructor rely on. StripAnsi removes escape sequences from gathered
 * text.
 */
#include "pty_harness.h"
#include "platform/clock.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

// Any failure leaves master_ or pid_ negative, so Started() is false.
PtyProcess::PtyProcess(const std::vector<std::string>& argv, unsigned cols, unsigned rows,
                       const std::vector<std::string>& env, const std::string& cwd) {
    if (argv.empty())
        return;
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        close(master_);
        master_ = -1;
        return;
    }
    const char* name = ptsname(master_);
    slave_ = name ? open(name, O_RDWR | O_NOCTTY) : -1;
    if (slave_ < 0) {
        close(master_);
        master_ = -1;
        return;
    }
    // Close-on-exec keeps the program from inheriting these two descriptors. The child gets the
    // terminal through its own reopened descriptor on 0–2.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    struct winsize ws;
    memset(&ws, 0, sizeof ws);
    ws.ws_col = (unsigned short)cols;
    ws.ws_row = (unsigned short)rows;
    // Set before the start, so the program sees cols × rows from its first query.
    ioctl(slave_, TIOCSWINSZ, &ws);

    // Everything the child needs is built before fork: after it, only
    // async-signal-safe calls.
    std::vector<std::string> envStrings;
    for (char** e = environ; e && *e; e++) {
        std::string entry(*e);
        bool overridden = false;
        for (const std::string& extra : env) {
            size_t eq = extra.find('=');
            // A name matches including its '=', so "TERM=dumb" replaces the inherited "TERM=..."
            // but not "TERMINFO=...".
            if (eq != std::string::npos && entry.compare(0, eq + 1, extra, 0, eq + 1) == 0)
                overridden = true;
        }
        if (!overridden)
            envStrings.push_back(entry);
    }
    for (const std::string& extra : env)
        envStrings.push_back(extra);
    std::vector<char*> envp;
    for (std::string& s : envStrings)
        envp.push_back(&s[0]);
    envp.push_back(nullptr);
    std::vector<std::string> args(argv);
    std::vector<char*> argp;
    for (std::string& s : args)
        argp.push_back(&s[0]);
    argp.push_back(nullptr);
    // ptsname returns a shared static buffer, so the name is copied before the fork.
    std::string slaveName(name);

    pid_ = fork();
    if (pid_ < 0) {
        close(master_);
        close(slave_);
        master_ = slave_ = -1;
        return;
    }
    if (pid_ == 0) {
        // setsid leaves the child with no controlling terminal. Opening the slave without O_NOCTTY
        // and TIOCSCTTY then make it the controlling one, so keys such as Ctrl-C and window size
        // changes reach the child as signals.
        setsid();
        int fd = open(slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
        if (fd < 0)
            _exit(126);
        ioctl(fd, TIOCSCTTY, 0);
        dup2(fd, 0);
        dup2(fd, 1);
        dup2(fd, 2);
        if (fd > 2)
            close(fd);
        // Signals the test runner ignores must not stay ignored in the child.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGPIPE, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        signal(SIGTSTP, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        // The signal mask survives exec, so it is emptied here.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        // The path is tried as given first; a bare name is then searched on PATH. Exit code 126
        // marks a setup failure, 127 a failed exec.
        execve(argp[0], argp.data(), envp.data());
        if (!strchr(argp[0], '/'))
            execvp(argp[0], argp.data());
        _exit(127);
    }
    // Non-blocking, so a full master makes Send get EAGAIN instead of hanging.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyProcess::~PtyProcess() {
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        Reap(true, 2000);
    }
    if (master_ >= 0)
        close(master_);
    if (slave_ >= 0)
        close(slave_);
}

bool PtyProcess::Started() const { return pid_ > 0 && master_ >= 0; }

// Bytes are sent for up to 5 s and may be only partly sent. Any error other than EAGAIN or EINTR
// stops the sending.
void PtyProcess::Send(const std::string& bytes) {
    size_t done = 0;
    long long deadline = NowMs() + 5000;
    while (master_ >= 0 && done < bytes.size() && NowMs() < deadline) {
        ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += (size_t)n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            Pump(10);  // the child may be blocked writing to us
        } else {
            break;
        }
    }
}

void PtyProcess::Type(const std::vector<std::string>& keys, int pauseMs) {
    for (const std::string& k : keys) {
        Send(k);
        Pump(pauseMs);
    }
}

// Drains whatever is readable and returns on a poll time-out or at the deadline. After the child
// exits, poll reports a hang-up at once without data, so the loop sleeps 5 ms instead of spinning.
// With 0 it only takes what is already there.
void PtyProcess::Pump(int timeoutMs) {
    if (master_ < 0)
        return;
    long long deadline = NowMs() + timeoutMs;
    for (;;) {
        long long left = deadline - NowMs();
        struct pollfd p = {master_, POLLIN, 0};
        int r = poll(&p, 1, left > 0 ? (int)left : 0);
        if (r > 0 && (p.revents & POLLIN)) {
            char buf[4096];
            ssize_t n = read(master_, buf, sizeof buf);
            if (n > 0) {
                output_.append(buf, (size_t)n);
                continue;  // drain before deciding
            }
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (NowMs() >= deadline)
            return;
        if (r == 0)
            return;
        // Hang-up or error without data: nothing more will come for now.
        struct timespec ts = {0, 5 * 1000000L};
        nanosleep(&ts, nullptr);
        if (NowMs() >= deadline)
            return;
    }
}

bool PtyProcess::WaitFor(const std::string& text, int timeoutMs) {
    long long deadline = NowMs() + timeoutMs;
    for (;;) {
        if (output_.find(text, mark_) != std::string::npos)
            return true;
        long long left = deadline - NowMs();
        if (left <= 0)
            return false;
        // Slices of at most 20 ms, so a match is seen soon after its bytes arrive.
        Pump(left < 20 ? (int)left : 20);
    }
}

void PtyProcess::Mark() {
    // Output already waiting is counted as before the mark, so WaitFor does not match it.
    Pump(0);
    mark_ = output_.size();
}

std::string PtyProcess::Since() const { return output_.substr(mark_); }

std::string PtyProcess::Output() const { return output_; }

bool PtyProcess::Reap(bool block, int timeoutMs) {
    if (pid_ <= 0)
        return true;
    if (exited_)
        return true;
    long long deadline = NowMs() + timeoutMs;
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            exited_ = true;
            // Shell-style status: the exit code, or 128 plus the signal number (SIGKILL gives
            // 137), or -1 for anything else.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status)
                      : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                            : -1;
            return true;
        }
        if (r < 0 && errno != EINTR)
            return false;
        if (!block || NowMs() >= deadline)
            return false;
        Pump(10);  // keep reading so the child never blocks on a full pty
    }
}

int PtyProcess::Wait(int timeoutMs) {
    if (!Reap(true, timeoutMs))
        return -1;
    // Gathers the last output written before the exit.
    Pump(0);
    return status_;
}

bool PtyProcess::Running() {
    if (pid_ <= 0)
        return false;
    return !Reap(false, 0);
}

pid_t PtyProcess::Pid() const { return pid_; }

// Read through the parent's copy of the slave, so it shows the modes the child set.
bool PtyProcess::TerminalIsCanonical() {
    struct termios t;
    if (slave_ < 0 || tcgetattr(slave_, &t) != 0)
        return false;
    return (t.c_lflag & ICANON) != 0;
}

bool PtyProcess::TerminalEchoes() {
    struct termios t;
    if (slave_ < 0 || tcgetattr(slave_, &t) != 0)
        return false;
    return (t.c_lflag & ECHO) != 0;
}

void PtyProcess::Resize(unsigned cols, unsigned rows) {
    struct winsize ws;
    memset(&ws, 0, sizeof ws);
    ws.ws_col = (unsigned short)cols;
    ws.ws_row = (unsigned short)rows;
    // Set on the master; the terminal driver sends SIGWINCH to the child's foreground group.
    if (master_ >= 0)
        ioctl(master_, TIOCSWINSZ, &ws);
}

void PtyProcess::Signal(int sig) {
    if (pid_ > 0 && !exited_)
        kill(pid_, sig);
}

// "\x1b[1;31mA" becomes "A". A lone ESC at the end is dropped, and an unterminated CSI or OSC
// swallows the rest of the text.
std::string StripAnsi(const std::string& s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '\x1b') {
            out += s[i++];
            continue;
        }
        i++;
        if (i >= s.size())
            break;
        if (s[i] == '[') {
            // CSI: parameters and intermediates up to a final byte.
            i++;
            while (i < s.size() && !(s[i] >= 0x40 && s[i] <= 0x7E))
                i++;
            if (i < s.size())
                i++;
        } else if (s[i] == ']') {
            // OSC: up to BEL or ESC backslash.
            i++;
            while (i < s.size() && s[i] != '\a' && !(s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '\\'))
                i++;
            if (i < s.size())
                i += s[i] == '\a' ? 1 : 2;
        } else {
            i++;  // two-byte sequences such as ESC = or ESC 7
        }
    }
    return out;
}
