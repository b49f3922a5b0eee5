// Start-up of the real korva binary as a new user meets it: files named on
// the command line that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "pty_harness.h"
#include "scratch.h"

namespace {

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";

struct Case {
    const char* Name;
    std::vector<std::string> Args;
};

TEST(BenchQaStartup, AnUnwritableDebugLogEndsTheRunWithOrWithoutAModel) {
    // With -m nothing is ever detected, so the log would otherwise be lost
    // without a word; without -m it fails at its first line.
    const Case Cases[] = {
        {"named model", {Korva, "-p", "sim", "-m", "kal", "-l", "/nonexistent/dir/korva.log"}},
        {"detected model", {Korva, "-p", "sim", "-l", "/nonexistent/dir/korva.log"}},
    };
    for (const Case& c : Cases) {
        PtyProcess p(c.Args);
        EXPECT_EQ(p.Wait(20000), 1) << c.Name;
        std::string Shown = StripAnsi(p.Output());
        // The number keeps the system's words beside it.
        EXPECT_NE(Shown.find("Error abriendo /nonexistent/dir/korva.log, errno 2 (" +
                             platform::ErrnoWords(2) + ")"),
                  std::string::npos)
            << c.Name << ": " << Shown;
        EXPECT_EQ(Shown.find("Comando :"), std::string::npos) << c.Name;
        EXPECT_TRUE(p.TerminalIsCanonical()) << c.Name;
    }
}

// What the command line names is checked before the link is opened: the
// converter at 127.0.0.1:1 refuses every connection, so a run that reached
// the link would end with "ERROR" instead. An empty model name is looked up
// (and not found) rather than taken for no -m, which would detect.
TEST(BenchQaStartup, CommandLineMistakesEndTheRunWithTheirMessage) {
    ScratchDir Scratch("korva_startup");
    const std::string& Dir = Scratch.Path();
    ASSERT_FALSE(Dir.empty());
    // A folder where the timing log would go: it cannot be created.
    ASSERT_TRUE(std::filesystem::create_directory(Scratch.In("cmdtime.log")));
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        const char* Shown;
    } Cases[] = {
        {"command file", {"-p", "127.0.0.1:1", "-m", "kal", "-s", "/nonexistent/dir/cmds.txt"},
         "Error abriendo /nonexistent/dir/cmds.txt, errno 2"},
        {"timing log", {"-p", "127.0.0.1:1", "-m", "kal", "-t"},
         "Error abriendo cmdtime.log, errno 21"},
        {"port past 65535", {"-p", "127.0.0.1", "-m", "kal", "-r", "70000"},
         "Valor inválido para -r: 70000"},
        {"empty model", {"-p", "sim", "-m", ""}, "Modelo \"\" NO reconocido"},
    };
    for (const auto& c : Cases) {
        std::vector<std::string> Args = {Korva};
        Args.insert(Args.end(), c.Args.begin(), c.Args.end());
        PtyProcess p(Args, 80, 25, {}, Dir);
        EXPECT_EQ(p.Wait(20000), 1) << c.Name;
        std::string Shown = StripAnsi(p.Output());
        EXPECT_NE(Shown.find(c.Shown), std::string::npos) << c.Name << ": " << Shown;
        EXPECT_EQ(Shown.find("ERROR"), std::string::npos) << c.Name << ": " << Shown;
        EXPECT_EQ(Shown.find("Buscando"), std::string::npos) << c.Name << ": " << Shown;
    }
}

// The usage text names the port the bench really uses without -r.
TEST(BenchQaStartup, UsageShowsTheDefaultServerPort) {
    PtyProcess p({Korva, "-u"}, 80, 200);
    EXPECT_EQ(p.Wait(5000), 1);
    std::string Shown = StripAnsi(p.Output());
    EXPECT_NE(Shown.find("port del servidor de red (default: 20000)"), std::string::npos) << Shown;
}

// The window's title names the link and the model while korva runs and is
// put back at the end, in terminals that take a title; a terminal that
// would print the sequence as text gets none.
TEST(BenchQaStartup, TheTitleNamesTheLinkAndModelWhereTheTerminalTakesOne) {
    const struct {
        const char* Term;
        bool Titled;
    } Cases[] = {{"xterm-256color", true}, {"tmux-256color", true}, {"linux", false}, {"dumb", false}};
    for (const auto& c : Cases) {
        PtyProcess p({Korva, "-p", "sim", "-m", "kal"}, 80, 25, {std::string("TERM=") + c.Term});
        ASSERT_TRUE(p.WaitFor("Comando : ", 10000)) << c.Term;
        p.Type({"\x1b"}, 60);
        EXPECT_EQ(p.Wait(5000), 0) << c.Term;
        const std::string Out = p.Output();
        size_t Push = Out.find("\x1b[22;0t"), Title = Out.find("\x1b]0;korva - sim - kal\a"),
               Pop = Out.rfind("\x1b[23;0t");
        if (c.Titled) {
            ASSERT_NE(Title, std::string::npos) << c.Term;
            EXPECT_LT(Push, Title) << c.Term;
            EXPECT_NE(Pop, std::string::npos) << c.Term;
            EXPECT_GT(Pop, Title) << c.Term;
        } else {
            EXPECT_EQ(Out.find("\x1b]0;"), std::string::npos) << c.Term;
            EXPECT_EQ(Push, std::string::npos) << c.Term;
        }
    }
}

}  // namespace
