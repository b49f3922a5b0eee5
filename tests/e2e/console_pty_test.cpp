// The line editor and the terminal backend driven through a real
// pseudo-terminal: real escape sequences, real raw mode, real signals.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "pty_harness.h"

namespace {

const std::string Demo = std::string(KORVA_BIN_DIR) + "/console_readline_demo";

bool DemoBuilt() {
    struct stat st;
    return stat(Demo.c_str(), &st) == 0;
}

#define REQUIRE_DEMO() \
    ASSERT_TRUE(DemoBuilt()) << "build the target console_readline_demo first: " << Demo

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";
const std::string Prompt = "demo> ";
const std::string FSGlyph = "\xe2\x88\x9f";  // ∟

// Types one line and returns the hex echo the demo printed for it.
std::string EnterLine(PtyProcess& p, const std::vector<std::string>& keys, int pauseMs = 25) {
    p.Mark();
    p.Type(keys, pauseMs);
    p.Send("\r");
    if (!p.WaitFor("largo", 3000))
        return "(no answer: " + StripAnsi(p.Since()) + ")";
    std::string s = StripAnsi(p.Since());
    size_t h = s.find("hex: ");
    size_t e = s.find('\r', h);
    if (h == std::string::npos || e == std::string::npos)
        return "(garbled: " + s + ")";
    return s.substr(h + 5, e - h - 5);
}

struct EditCase {
    const char* Name;
    std::vector<std::string> Keys;
    const char* Hex;  // the line as the program got it
};

TEST(ConsolePty, EditingKeysArriveAsRealSequences) {
    REQUIRE_DEMO();
    const std::string Home[] = {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"};
    const std::vector<EditCase> cases = {
        {"plain text", {"abc"}, "61 62 63 "},
        {"CSI Home then insert", {"abc", "\x1b[H", "X"}, "58 61 62 63 "},
        {"SS3 Home", {"abc", "\x1bOH", "X"}, "58 61 62 63 "},
        {"CSI 1~ Home", {"abc", "\x1b[1~", "X"}, "58 61 62 63 "},
        {"CSI 7~ Home", {"abc", "\x1b[7~", "X"}, "58 61 62 63 "},
        {"End variants", {"abc", "\x1b[H", "\x1b[F", "1", "\x1b[H", "\x1bOF", "2", "\x1b[H", "\x1b[4~", "3", "\x1b[H", "\x1b[8~", "4"},
         "61 62 63 31 32 33 34 "},
        {"arrows CSI and SS3", {"abc", "\x1b[D", "\x1bOD", "X", "\x1b[C", "Y"}, "61 58 62 59 63 "},
        {"Ctrl+Left keeps the class", {"abc", "\x1b[1;5D", "X"}, "61 62 58 63 "},
        {"Insert toggles overwrite", {"abc", "\x1b[H", "\x1b[2~", "X"}, "58 62 63 "},
        {"overwrite at the end appends", {"ab", "\x1b[2~", "c"}, "61 62 63 "},
        {"Delete under the cursor", {"abc", "\x1b[H", "\x1b[3~"}, "62 63 "},
        {"Delete at the end does nothing", {"abc", "\x1b[3~"}, "61 62 63 "},
        {"Backspace 7F and 08", {"abcd", "\x7f", "\x08"}, "61 62 "},
        {"Backspace at the start does nothing", {"ab", "\x1b[H", "\x7f"}, "61 62 "},
        {"unknown sequences leave nothing", {"a", "\x1b[99~", "\x1b[15;2~", "\x1bOP", "\x1b[[A", "\x1b[200~", "b"}, "61 62 "},
        {"Ctrl letters dropped", {"a", "\x01\x02\x05\x0b", "b"}, "61 62 "},
        {"Up, Down, PgUp, PgDn, Tab are no-ops", {"a", "\x1b[A", "\x1b[B", "\x1b[5~", "\x1b[6~", "\t", "b"}, "61 62 "},
    };
    PtyProcess p({Demo});
    ASSERT_TRUE(p.Started());
    ASSERT_TRUE(p.WaitFor(Prompt));
    for (const EditCase& c : cases)
        EXPECT_EQ(EnterLine(p, c.Keys), c.Hex) << c.Name;
    p.Send("\x1b");
    EXPECT_TRUE(p.WaitFor("fin"));
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, KeyClassesOfSequences) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    EnterLine(p, {"keys"});
    p.Mark();
    // Each chunk is one key press as xterm, the Linux console or tmux send it.
    p.Type({"\x1b[5~", "\x1b[6~", "\x1b[A", "\x1bOB", "\x1b[2~", "\t", "\x1b[Z", "\x1b", "\r"});
    ASSERT_TRUE(p.WaitFor("clase 1\r"));
    std::string s = StripAnsi(p.Since());
    EXPECT_NE(s.find("clase 2\r\nclase 3\r\nclase 8\r\nclase 9\r\nclase 14\r\nclase 7\r\nclase 7\r\nclase 4\r\nclase 1\r\n"),
              std::string::npos)
        << s;
}

TEST(ConsolePty, EscAbandonsAskAndEndsAtTopPrompt) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    EnterLine(p, {"ask"});
    ASSERT_TRUE(p.WaitFor("Valor : "));
    p.Mark();
    p.Type({"12", "\x1b"});
    EXPECT_TRUE(p.WaitFor("abandonado")) << StripAnsi(p.Since());
    // An answer with Enter comes back whole.
    EnterLine(p, {"ask"});
    ASSERT_TRUE(p.WaitFor("Valor : "));
    p.Mark();
    p.Type({"12,5"});
    p.Send("\r");
    EXPECT_TRUE(p.WaitFor("respuesta: [12,5] largo 4"));
    // WaitKey gives 27 for ESC.
    EnterLine(p, {"wait"});
    ASSERT_TRUE(p.WaitFor("tecla? "));
    p.Mark();
    p.Type({"\x1b"});
    EXPECT_TRUE(p.WaitFor("codigo 27"));
    ASSERT_TRUE(p.WaitFor(Prompt));
    p.Type({"abc", "\x1b"});
    EXPECT_TRUE(p.WaitFor("fin"));
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, CtrlBackslashTypesTheFieldSeparator) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    // At the top prompt and in a value asked for: the byte arrives, drawn as ∟.
    EXPECT_EQ(EnterLine(p, {"1", "\x1c", "2"}), "31 1C 32 ");
    EXPECT_NE(p.Since().find("texto: [1" + FSGlyph + "2]"), std::string::npos) << p.Since();
    EnterLine(p, {"ask"});
    ASSERT_TRUE(p.WaitFor("Valor : "));
    p.Mark();
    p.Type({"a", "\x1c", "b"});
    p.Send("\r");
    EXPECT_TRUE(p.WaitFor("respuesta: [a" + FSGlyph + "b] largo 3")) << p.Since();
    EXPECT_TRUE(p.Running());
    // Ctrl+C still ends the program through its exit path.
    PtyProcess q({Demo, "exit-on-signal"});
    ASSERT_TRUE(q.WaitFor(Prompt));
    q.Type({"\x1c", "\x03"});
    EXPECT_EQ(q.Wait(), SIGINT);
    EXPECT_TRUE(q.TerminalIsCanonical());
    p.Send("\x1b");
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, AltKeysAreSwallowedWhole) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    // Each chunk is one key press with Alt held, as xterm with metaSendsEscape
    // or rxvt send it; none may end the top prompt.
    const std::vector<EditCase> cases = {
        {"Alt+letter", {"a", "\x1bx", "b"}, "61 62 "},
        {"Alt+digit and Alt+Backspace", {"a", "\x1b" "1", "\x1b\x7f", "b"}, "61 62 "},
        {"Alt+accented letter", {"a", "\x1b\xc3\xa9", "b"}, "61 62 "},
        {"Alt+Left as rxvt sends it", {"ab", "\x1b\x1b[D", "X"}, "61 58 62 "},
    };
    for (const EditCase& c : cases) {
        EXPECT_EQ(EnterLine(p, c.Keys), c.Hex) << c.Name;
        EXPECT_TRUE(p.Running()) << c.Name;
    }
    p.Send("\x1b");
    EXPECT_TRUE(p.WaitFor("fin"));
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, CharactersTheCodePageLacksAreRefusedAloud) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    EnterLine(p, {"ask"});
    ASSERT_TRUE(p.WaitFor("Valor : "));
    p.Mark();
    p.Type({"5", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "0"});
    p.Send("\r");
    ASSERT_TRUE(p.WaitFor("respuesta: [50] largo 2")) << StripAnsi(p.Since());
    std::string s = StripAnsi(p.Since());
    EXPECT_NE(s.find("El carácter \xe2\x82\xac no existe en la página de códigos 850 del impresor "
                     "y no se ingresa."),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("El carácter \xf0\x9f\x98\x80 no existe"), std::string::npos) << s;
    // Where any key will do, it is a key; the refusal does not cling to a
    // question mark typed afterwards.
    EnterLine(p, {"wait"});
    ASSERT_TRUE(p.WaitFor("tecla? "));
    p.Mark();
    p.Type({"\xe2\x82\xac"});
    EXPECT_TRUE(p.WaitFor("codigo 63")) << StripAnsi(p.Since());
    ASSERT_TRUE(p.WaitFor(Prompt));
    EXPECT_EQ(EnterLine(p, {"?"}), "3F ");
    p.Send("\x1b");
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, AccentedInputIsCp850InsideAndUtf8OnScreen) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    // ñ a n d ú, É, €(no CP850 form: refused), and stray bytes that are not UTF-8.
    EXPECT_EQ(EnterLine(p, {"\xc3\xb1" "and\xc3\xba", "\xc3\x89", "\xe2\x82\xac", "\xff", "\x80", "x"}),
              "A4 61 6E 64 A3 90 78 ");
    std::string s = p.Since();
    EXPECT_NE(s.find("texto: [\xc3\xb1" "and\xc3\xba\xc3\x89x]"), std::string::npos) << s;
    // A sequence cut short by the next character is dropped, the character kept.
    EXPECT_EQ(EnterLine(p, {"\xc3" "a"}), "61 ");
    // A character split across two reads still arrives whole.
    EXPECT_EQ(EnterLine(p, {"\xc3", "\xa9"}, 10), "82 ");
    p.Send("\x1b");
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, TerminalModeIsRestoredAtExit) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    EXPECT_FALSE(p.TerminalIsCanonical());
    EXPECT_FALSE(p.TerminalEchoes());
    p.Send("\x1b");
    EXPECT_EQ(p.Wait(), 0);
    EXPECT_TRUE(p.TerminalIsCanonical());
    EXPECT_TRUE(p.TerminalEchoes());
}

TEST(ConsolePty, TerminalModeIsRestoredOnSignals) {
    REQUIRE_DEMO();
    struct Case {
        int Signal;
        const char* Name;
    } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const Case& c : cases) {
        PtyProcess p({Demo});
        ASSERT_TRUE(p.WaitFor(Prompt)) << c.Name;
        ASSERT_FALSE(p.TerminalIsCanonical()) << c.Name;
        p.Signal(c.Signal);
        EXPECT_EQ(p.Wait(), 128 + c.Signal) << c.Name;
        EXPECT_TRUE(p.TerminalIsCanonical()) << c.Name;
        EXPECT_TRUE(p.TerminalEchoes()) << c.Name;
    }
}

TEST(ConsolePty, ProgramsOwnSignalExitRestoresToo) {
    REQUIRE_DEMO();
    PtyProcess p({Demo, "exit-on-signal"});
    ASSERT_TRUE(p.WaitFor(Prompt));
    ASSERT_FALSE(p.TerminalIsCanonical());
    p.Signal(SIGTERM);
    EXPECT_EQ(p.Wait(), SIGTERM);  // ended through exit(signal number)
    EXPECT_TRUE(p.TerminalIsCanonical());
    EXPECT_TRUE(p.TerminalEchoes());
}

TEST(ConsolePty, StopSignalLeavesTheEditorWorking) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    p.Type({"ab"});
    // Nobody here could continue a stopped process, so the stop itself is
    // skipped; the terminal must be raw again afterwards all the same.
    p.Signal(SIGTSTP);
    p.Signal(SIGCONT);
    EXPECT_EQ(EnterLine(p, {"c"}), "61 62 63 ");
    EXPECT_FALSE(p.TerminalIsCanonical());
    p.Send("\x1b");
    EXPECT_EQ(p.Wait(), 0);
    EXPECT_TRUE(p.TerminalIsCanonical());
}

TEST(ConsolePty, CtrlCInterruptsTheProgram) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    p.Type({"ab", "\x03"});
    EXPECT_EQ(p.Wait(), 128 + SIGINT);
    EXPECT_TRUE(p.TerminalIsCanonical());
}

TEST(ConsolePty, NarrowTerminalWrapsRows) {
    REQUIRE_DEMO();
    PtyProcess p({Demo}, 20, 10);
    ASSERT_TRUE(p.WaitFor(Prompt));
    EnterLine(p, {"size"});
    EXPECT_TRUE(p.WaitFor("tamano si 20x10"));
    // 6 prompt columns: the 14th character starts the second row, which
    // takes 19 characters before the third row starts.
    std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
    p.Mark();
    p.Type({text});
    p.Send("\r");
    ASSERT_TRUE(p.WaitFor("largo 36"));
    std::string s = StripAnsi(p.Since());
    EXPECT_NE(s.find("texto: [" + text + "]"), std::string::npos) << s;
    EXPECT_NE(s.find("demo> abcdefghijklm\r\n"), std::string::npos) << s;
    EXPECT_NE(s.find("nopqrstuvwxyz012345\r\n"), std::string::npos) << s;
    // The new width is seen at the next line.
    p.Resize(30, 10);
    EnterLine(p, {"size"});
    EXPECT_TRUE(p.WaitFor("tamano si 30x10"));
    p.Send("\x1b");
    EXPECT_EQ(p.Wait(), 0);
}

TEST(ConsolePty, NoKeyboardGivesBreakAtOnce) {
    REQUIRE_DEMO();
    const char* redirections[] = {"< /dev/null", "<&-", "< /etc/hostname"};
    for (const char* r : redirections) {
        // A second line would hang if any key read blocked.
        PtyProcess p({"/bin/sh", "-c", "exec '" + Demo + "' " + r});
        ASSERT_TRUE(p.Started());
        EXPECT_TRUE(p.WaitFor("fin", 3000)) << r << ": " << StripAnsi(p.Output());
        EXPECT_EQ(p.Wait(3000), 0) << r;
    }
}

// A print server that answers every request with the same bytes, on a real
// loopback socket.
class FakePrintServer {
public:
    explicit FakePrintServer(const std::string& Answer) : Answer_(Answer) {
        Listen_ = socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (Listen_ < 0 || bind(Listen_, (struct sockaddr*)&a, sizeof a) != 0 ||
            listen(Listen_, 1) != 0 || getsockname(Listen_, (struct sockaddr*)&a, &len) != 0)
            return;
        Port_ = ntohs(a.sin_port);
        Thread_ = std::thread([this] { Serve(); });
    }
    ~FakePrintServer() {
        Stop_ = true;
        if (Thread_.joinable()) Thread_.join();
        if (Listen_ >= 0) close(Listen_);
    }
    int Port() const { return Port_; }

private:
    // Waits for fd to be readable, giving up when the test is over.
    bool Readable(int fd) {
        while (!Stop_) {
            struct pollfd p = {fd, POLLIN, 0};
            if (poll(&p, 1, 100) > 0) return true;
        }
        return false;
    }
    void Serve() {
        if (!Readable(Listen_)) return;
        int c = accept(Listen_, nullptr, nullptr);
        if (c < 0) return;
        char buf[1100];
        while (Readable(c) && recv(c, buf, sizeof buf, 0) > 0)
            if (send(c, Answer_.data(), Answer_.size(), 0) < 0) break;
        close(c);
    }

    std::string Answer_;
    int Listen_ = -1;
    int Port_ = 0;
    std::atomic<bool> Stop_{false};
    std::thread Thread_;
};

TEST(ConsolePty, AnswersCannotDriveTheTerminal) {
    // A print server may send anything: a retitle, a screen clear, a colour,
    // a bell, a lone carriage return.
    FakePrintServer Srv(std::string("0000\x1c" "0200\x1c") +
                        "\x1b]0;tomado\x07\x1b[2J\x1b[31mROJO\rY\x0e");
    ASSERT_GT(Srv.Port(), 0);
    PtyProcess k({Korva, "-k", "-c", "127.0.0.1", "-r", std::to_string(Srv.Port()), "-m", "kal"});
    ASSERT_TRUE(k.WaitFor("Comando : ")) << StripAnsi(k.Output());
    k.Mark();
    k.Type({"1", "\r"}, 10);
    ASSERT_TRUE(k.WaitFor("Presione")) << StripAnsi(k.Since());
    const std::string Raw = k.Since();
    const std::string Shown = "\xe2\x86\x90]0;tomado\xe2\x80\xa2\xe2\x86\x90[2J\xe2\x86\x90[31mROJO"
                              "\xe2\x99\xaaY\xe2\x99\xab";  // ←]0;tomado•←[2J←[31mROJO♪Y♫
    EXPECT_NE(Raw.find("0000" + FSGlyph + "0200" + FSGlyph + Shown), std::string::npos) << Raw;
    for (const char* Raw_ : {"\x1b]", "\x07", "\x1b[31m", "\x0e"})
        EXPECT_EQ(Raw.find(Raw_), std::string::npos) << "written raw: " << Raw;
    k.Type({" "}, 60);
    ASSERT_TRUE(k.WaitFor("Comando : "));
    k.Type({"\x1b"}, 60);
    EXPECT_EQ(k.Wait(5000), 0);
}

TEST(ConsolePty, BenchKeepsItsPromptOnCtrlBackslashAndAlt) {
    PtyProcess k({Korva, "-p", "sim", "-m", "kal"});
    ASSERT_TRUE(k.WaitFor("Comando : ")) << StripAnsi(k.Output());
    struct Case {
        const char* Name;
        std::string Key, Drawn;  // what the key leaves in the line
    } cases[] = {
        {"Ctrl+\\", "\x1c", FSGlyph},
        {"Alt+q", "\x1bq", ""},
    };
    for (const Case& c : cases) {
        k.Mark();
        k.Type({c.Key, "Z"}, 80);
        EXPECT_TRUE(k.WaitFor("Comando : " + c.Drawn + "Z")) << c.Name << ": " << StripAnsi(k.Since());
        EXPECT_TRUE(k.Running()) << c.Name;
        k.Type({"\x7f", "\x7f"}, 40);
    }
    k.Type({"\x1b"}, 80);
    EXPECT_EQ(k.Wait(5000), 0);
}

}  // namespace
