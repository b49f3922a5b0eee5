// The command loop through the scripted console, against the simulated
// printer: what the menu header says after a speed change.
#include <gtest/gtest.h>

#include <string>

#include "console/scripted.h"
#include "core/korva.h"
#include "link/korvalink.h"
#include "sim/sim.h"

namespace {

class Loop : public ::testing::Test {
protected:
    void SetUp() override {
        Console::Scripted::Begin();
        CommHandler = OpenSimFiscal("kal");
        ASSERT_GE(CommHandler, 0);
        Version = GetVersionCF("kal");
        NPages = static_cast<int>(GetNPages(Version));
        Page = 1;
        SerialMode = 1;
        NetworkMode = NetClientMode = 0;
        BaudRate = 9600;
        SetCommParams();
    }
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        SerialMode = 0;
        Console::Scripted::End();
    }
};

TEST_F(Loop, TheHeaderFollowsASpeedChange) {
    EXPECT_EQ(CommParams, "  9600 Baudios");
    // "/", the new speed, the key after the change; the empty queue then
    // ends the loop as a console without input does.
    Console::Scripted::PushText("/\r19200\r ");
    CommandLoop();
    ASSERT_EQ(BaudRate, 19200L) << Console::Scripted::Output();
    EXPECT_EQ(CommParams, " 19200 Baudios");
    std::string Shown = Console::Scripted::Output();
    size_t Last = Shown.rfind("KORVA V6.08 - ");
    ASSERT_NE(Last, std::string::npos) << Shown;
    const std::string Header = "KORVA V6.08 -  19200 Baudios";
    EXPECT_EQ(Shown.substr(Last, Header.size()), Header);
}

}  // namespace
