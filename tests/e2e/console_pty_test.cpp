// The line editor and the terminal backend driven through a real
// pseudo-terminal: real escape sequences, real raw mode, real signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <string>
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

const std::string Prompt = "demo> ";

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

TEST(ConsolePty, AccentedInputIsCp850InsideAndUtf8OnScreen) {
    REQUIRE_DEMO();
    PtyProcess p({Demo});
    ASSERT_TRUE(p.WaitFor(Prompt));
    // ñ a n d ú, É, €(no CP850 form: dropped), and stray bytes that are not UTF-8.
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

}  // namespace
