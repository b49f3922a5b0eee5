// Start-up of the real korva binary as a new user meets it: files named on
// the command line that cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_harness.h"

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
        EXPECT_NE(Shown.find("Error abriendo /nonexistent/dir/korva.log, errno 2"), std::string::npos)
            << c.Name << ": " << Shown;
        EXPECT_EQ(Shown.find("Comando :"), std::string::npos) << c.Name;
        EXPECT_TRUE(p.TerminalIsCanonical()) << c.Name;
    }
}

}  // namespace
