// One version for everything built from the tree: the programs' --version
// and the library's answer are the text of the project's version line.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "korva_version.h"
#include "korvalink.h"
#include "pty_harness.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;

TEST(Version, ProgramsAndLibraryAnswerTheProjectsVersion) {
    EXPECT_STREQ(KorvaLinkVersion(), KORVA_VERSION);
    EXPECT_TRUE(std::regex_match(std::string(KORVA_VERSION), std::regex(R"(\d+\.\d+\.\d+)")))
        << KORVA_VERSION;
    for (const char* Program : {"korva-sim", "korva-server"}) {
        PtyProcess p({Bin + "/" + Program, "--version"});
        EXPECT_EQ(p.Wait(20000), 0) << Program;
        EXPECT_EQ(p.Output(), std::string(Program) + " " + KORVA_VERSION + "\r\n") << Program;
    }
}

}  // namespace
