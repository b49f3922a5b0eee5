// The terminal backend on real file descriptors: no keyboard, no size, the
// ANSI output, and a pseudo-terminal standing in for the keyboard.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/console.h"
#include "platform/clock.h"
#include "platform/terminal.h"

namespace {

// Puts `fd` in place of a standard descriptor (or closes it for -1) for the
// life of the object.
class Redirect {
public:
    // The original descriptor is saved with dup before being replaced, and stdout is flushed first
    // so text already buffered goes to the old target; a negative fd closes the target, so the
    // code under test meets a closed descriptor.
    Redirect(int target, int fd) : target_(target), saved_(dup(target)) {
        fflush(stdout);
        if (fd < 0)
            close(target);
        else
            dup2(fd, target);
    }
    // Flushing again sends output written during the redirection to the substitute before the
    // original comes back and its saved copy is closed.
    ~Redirect() {
        fflush(stdout);
        dup2(saved_, target_);
        close(saved_);
    }

private:
    int target_, saved_;
};

// A file, /dev/null and a closed stdin must each count as no keyboard: KeyPressed false, Break on
// every call, k untouched, ReadLine false, all within 500 ms so nothing waits.
TEST(Terminal, NoKeyboardMeansBreakAtOnce) {
    char path[] = "/tmp/korva_keysXXXXXX";
    int file = mkstemp(path);
    ASSERT_GE(file, 0);
    // The file really holds keys; the expected Break shows its content is never read as typing.
    ASSERT_EQ(write(file, "abc\r", 4), 4);
    lseek(file, 0, SEEK_SET);
    int devnull = open("/dev/null", O_RDONLY);
    struct Case {
        const char* Name;
        int Fd;
    } cases[] = {{"a file", file}, {"/dev/null", devnull}, {"closed", -1}};
    for (const Case& c : cases) {
        Redirect in(0, c.Fd);
        unsigned long long start = platform::MonotonicMillisecs();
        EXPECT_FALSE(Console::KeyPressed()) << c.Name;
        char k = 'z';
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(Console::GetKey(k), Console::BREAK) << c.Name;
        EXPECT_EQ(k, 'z');
        std::string line;
        EXPECT_FALSE(Console::ReadLine(line, "", nullptr)) << c.Name;
        EXPECT_FALSE(OpenStdin()) << c.Name;
        RestoreStdin();  // harmless when nothing was prepared
        EXPECT_LT(platform::MonotonicMillisecs() - start, 500u) << c.Name;
    }
    close(file);
    close(devnull);
    unlink(path);
}

TEST(Terminal, SizeUnknownWithoutATerminal) {
    int devnull = open("/dev/null", O_RDWR);
    unsigned w = 1234, h = 5678;
    bool ok;
    {
        // All three standard descriptors point at /dev/null, so no terminal can be found through
        // any of them.
        Redirect in(0, devnull), out(1, devnull), err(2, devnull);
        ok = Console::GetConsoleSize(w, h);
    }
    close(devnull);
    EXPECT_FALSE(ok);
    // On failure the sizes keep the caller's values.
    EXPECT_EQ(w, 1234u);
    EXPECT_EQ(h, 5678u);
}

// draw runs before anything is read, so its output must fit in the pipe's buffer; closing the
// write end after stdout is restored lets the read loop see end of file.
std::string Captured(void (*draw)()) {
    int p[2];
    if (pipe(p) != 0)
        return "(no pipe)";
    {
        Redirect out(1, p[1]);
        draw();
    }
    close(p[1]);
    std::string s;
    char buf[512];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0)
        s.append(buf, (size_t)n);
    close(p[0]);
    return s;
}

// GotoXY takes the column first but the sequence puts the row first: GotoXY(3, 5) gives ESC[5;3H.
// Print turns CP850 bytes into their UTF-8 form, leaves UTF-8 strings as they are, and keeps its
// place after text still buffered by printf.
TEST(Terminal, OutputIsAnsiAndUtf8) {
    struct Case {
        const char* Name;
        void (*Draw)();
        std::string Out;
    } cases[] = {
        {"clear screen", [] { Console::ClearScreen(); }, "\x1b[2J\x1b[H"},
        {"clear to end of line", [] { Console::ClearEOL(); }, "\x1b[K"},
        {"column", [] { Console::GotoCol(7); }, "\x1b[7G"},
        {"position: row then column", [] { Console::GotoXY(3, 5); }, "\x1b[5;3H"},
        {"top-left", [] { Console::GotoXY(1, 1); }, "\x1b[1;1H"},
        {"CP850 text", [] { Console::Print("Cami\xa2n %d\n", 5); }, "Cami\xc3\xb3n 5\n"},
        {"UTF-8 text", [] { Console::Print(std::string("Cami\xc3\xb3n")); }, "Cami\xc3\xb3n"},
        {"C stream text keeps its place", [] {
             std::printf("first ");
             Console::Print("second");
         }, "first second"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Captured(c.Draw), c.Out) << c.Name;
}

// Reads what is there within the time, to see whether keys are waiting.
bool WaitReadable(int fd, int ms) {
    // Only polls: nothing is consumed, so the bytes stay for KeyPressed and GetKey.
    struct pollfd p = {fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

// Runs last: once the terminal has been prepared it stays so for the
// process, as in the bench.
TEST(TerminalZ, PseudoTerminalAsKeyboard) {
    // The master end plays the keyboard, and the slave becomes stdin and stdout; the 33x12 size
    // set on the slave is what GetConsoleSize must report.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    struct winsize ws = {};
    ws.ws_col = 33;
    ws.ws_row = 12;
    ioctl(slave, TIOCSWINSZ, &ws);
    {
        Redirect in(0, slave), out(1, slave);
        unsigned w = 0, h = 0;
        EXPECT_TRUE(Console::GetConsoleSize(w, h));
        EXPECT_EQ(w, 33u);
        EXPECT_EQ(h, 12u);

        EXPECT_TRUE(OpenStdin());
        struct termios t;
        ASSERT_EQ(tcgetattr(slave, &t), 0);
        // OpenStdin turns off line buffering and echo but keeps ISIG, so Ctrl+C still raises a
        // signal.
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_NE(t.c_lflag & ISIG, 0u);

        EXPECT_FALSE(Console::KeyPressed());
        // A function key alone is dropped by KeyPressed.
        ASSERT_EQ(write(master, "\x1bOP", 3), 3);
        WaitReadable(slave, 200);
        EXPECT_FALSE(Console::KeyPressed());

        // An arrow sequence followed by two UTF-8 bytes gives ARROW_UP and then a single
        // REGULAR_KEY carrying one CP850 byte, 0x82.
        ASSERT_EQ(write(master, "\x1b[A\xc3\xa9", 5), 5);
        WaitReadable(slave, 200);
        EXPECT_TRUE(Console::KeyPressed());
        char k = 0;
        EXPECT_EQ(Console::GetKey(k), Console::ARROW_UP);
        EXPECT_EQ(Console::GetKey(k), Console::REGULAR_KEY);
        EXPECT_EQ((unsigned char)k, 0x82);

        // A lone ESC is known after the short wait, not before.
        ASSERT_EQ(write(master, "\x1b", 1), 1);
        unsigned long long start = platform::MonotonicMillisecs();
        EXPECT_EQ(Console::GetKey(k), Console::ESCAPE);
        unsigned long long took = platform::MonotonicMillisecs() - start;
        // At least 40 ms shows GetKey waits for a possible continuation before deciding an ESC
        // stands alone; under 1000 ms bounds that wait.
        EXPECT_GE(took, 40u);
        EXPECT_LT(took, 1000u);

        RestoreStdin();
        ASSERT_EQ(tcgetattr(slave, &t), 0);
        // RestoreStdin brings back line buffering and echo, and a second call leaves them that
        // way.
        EXPECT_NE(t.c_lflag & ICANON, 0u);
        EXPECT_NE(t.c_lflag & ECHO, 0u);
        RestoreStdin();  // a second time changes nothing
        ASSERT_EQ(tcgetattr(slave, &t), 0);
        EXPECT_NE(t.c_lflag & ICANON, 0u);
    }
    close(slave);
    close(master);
}

}  // namespace
