// The POSIX terminal device: raw mode, key reading and ANSI output.
#include "platform/terminal.h"

#include "platform/cp850.h"
#include "platform/keydecode.h"
#include "platform/signals.h"

#include "fdwait.h"
#include "keyqueue.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

static struct termios SavedMode;
static volatile sig_atomic_t RawActive = 0;  // raw mode in force: Restore has work
static volatile sig_atomic_t Prepared = 0;  // raw mode set up once this process
static bool ExitHookSet = false;


// Signals that end the process. When nobody else handles one, ours puts the
// terminal back and lets the default action follow; a handler installed by
// the program (the bench exits through exit()) is left alone, and the exit
// hook restores then.
static const int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, 0};

void TerminalRestore() {
    if (!RawActive)
        return;
    RawActive = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &SavedMode);  // async-signal-safe
}

static void RestoreAtExit() { TerminalRestore(); }

static void OnEndingSignal(int sig) {
    int saved = errno;
    TerminalRestore();
    signal(sig, SIG_DFL);
    raise(sig);
    errno = saved;
}

static void MakeRaw();

// Ctrl+Z: the shell must get its terminal back while we are stopped, and
// the raw mode must come back when we run again.
static void OnStop(int) {
    int saved = errno;
    TerminalRestore();
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop, old;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, &old);
    raise(SIGTSTP);  // stops here until continued (ignored if nobody could continue us)
    sigprocmask(SIG_SETMASK, &old, nullptr);
    signal(SIGTSTP, OnStop);
    if (Prepared && !RawActive)
        MakeRaw();
    errno = saved;
}

static void MakeRaw() {
    struct termios raw = SavedMode;
    // Keys one at a time, not echoed; CR stays CR. ISIG is kept so that
    // Ctrl+C still interrupts the program.
    raw.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
    raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    // Ctrl+\ is the field separator a user types into a frame, not the quit
    // signal: it must never end the bench with a core and a document open.
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0)
        RawActive = 1;
}

static bool InstallIfDefault(int sig, void (*handler)(int)) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
        return false;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    return sigaction(sig, &sa, nullptr) == 0;
}

bool TerminalOpen() {
    if (Prepared)
        return true;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &SavedMode) != 0)
        return false;
    MakeRaw();
    if (!RawActive)
        return false;
    if (!ExitHookSet) {
        atexit(RestoreAtExit);
        ExitHookSet = true;
    }
    for (const int* s = EndingSignals; *s; s++)
        InstallIfDefault(*s, OnEndingSignal);
    InstallIfDefault(SIGTSTP, OnStop);
    Prepared = 1;
    return true;
}

// Waits up to timeoutMs (-1: for ever) for input and appends what came.
// False on end of file or error: the keyboard is gone.
bool TerminalReadKeys(KeyQueue& Q, int timeoutMs) {
    for (;;) {
        struct pollfd p = {STDIN_FILENO, POLLIN, 0};
        int r = posix::PollOne(&p, timeoutMs);
        if (r < 0)
            return false;
        if (r == 0)
            return true;  // time-out, nothing new
        ssize_t n = read(STDIN_FILENO, Q.Pending + Q.PendingSize, sizeof Q.Pending - Q.PendingSize);
        if (n > 0) {
            Q.PendingSize += (size_t)n;
            return true;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            LeaveIfSignalled();
            continue;
        }
        return false;
    }
}

static void WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;  // the screen is gone; nothing sensible left to do
        }
        p += w;
        n -= (size_t)w;
    }
}

void TerminalWrite(const char* data, size_t size, bool toError) {
    // Whatever went through the C streams goes first, to keep the order.
    fflush(stdout);
    fflush(stderr);
    std::string text = ToUtf8(std::string(data, size));
    WriteAll(toError ? STDERR_FILENO : STDOUT_FILENO, text.data(), text.size());
}

void TerminalFlush() {
    fflush(stdout);
    fflush(stderr);
}

static void WriteSequence(const char* s) { WriteAll(STDOUT_FILENO, s, strlen(s)); }

void TerminalClearScreen() {
    fflush(stdout);
    WriteSequence("\x1b[2J\x1b[H");
}

// Erase to the end of the row: never writes a character in the last
// column, so the terminal does not wrap.
void TerminalClearEOL() {
    fflush(stdout);
    WriteSequence("\x1b[K");
}

void TerminalGotoCol(unsigned Col) {
    char s[32];
    snprintf(s, sizeof s, "\x1b[%uG", Col);
    fflush(stdout);
    WriteSequence(s);
}

void TerminalGotoXY(unsigned X, unsigned Y) {
    char s[48];
    snprintf(s, sizeof s, "\x1b[%u;%uH", Y, X);
    fflush(stdout);
    WriteSequence(s);
}

bool TerminalSize(unsigned& Width, unsigned& Height) {
    static const int Fds[] = {STDOUT_FILENO, STDIN_FILENO, STDERR_FILENO, -1};
    for (const int* fd = Fds; *fd >= 0; fd++) {
        struct winsize ws;
        if (ioctl(*fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) {
            Width = ws.ws_col;
            Height = ws.ws_row > 0 ? ws.ws_row : 25;
            return true;
        }
    }
    return false;
}

// Terminals of the xterm family take a title and keep a stack of them, so
// the one found is pushed before ours and popped at the end; the Linux
// console and plain serial terminals would print the sequence as text.
static const char* const TitledTerminals[] = {"xterm", "rxvt", "screen", "tmux", "vte", "gnome",
                                              "konsole", "alacritty", "foot", "kitty", nullptr};
static bool TitlePushed = false;

static bool TakesTitle() {
    const char* Term = getenv("TERM");
    if (Term == nullptr || !isatty(STDOUT_FILENO)) return false;
    for (const char* const* t = TitledTerminals; *t; t++)
        if (strstr(Term, *t) != nullptr) return true;
    return false;
}

static void RestoreTitleAtExit() { TerminalRestoreTitle(); }

void TerminalSetTitle(const std::string& Utf8) {
    if (!TakesTitle()) return;
    fflush(stdout);
    if (!TitlePushed) {
        WriteSequence("\x1b[22;0t");
        TitlePushed = true;
        static bool HookSet = false;
        if (!HookSet) HookSet = atexit(RestoreTitleAtExit) == 0;
    }
    std::string s = "\x1b]0;";
    for (char c : Utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) s += c;  // no early end
    s += "\a";
    WriteSequence(s.c_str());
}

void TerminalRestoreTitle() {
    if (!TitlePushed) return;
    TitlePushed = false;
    fflush(stdout);
    WriteSequence("\x1b[23;0t");
}

bool TerminalOwnedAlone() { return false; }

}  // namespace platform
