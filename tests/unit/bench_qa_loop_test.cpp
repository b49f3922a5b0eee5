// The command loop through the scripted console, against the simulated
// printer: what the menu header says after a speed change, the internal
// commands' results and the recording line under the menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "console/scripted.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "bench/loop.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "korvalink.h"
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

// Where a menu is drawn after the text at Pos, or npos.
size_t MenuAfter(const std::string& Shown, size_t Pos) {
    return Pos == std::string::npos ? Pos : Shown.find("KORVA V6.08 - ", Pos);
}

// T and U say what they did, and the menu waits for a key before it is
// drawn over that line.
TEST_F(Loop, AckAndProtocolSwitchShowTheirResultUntilAKey) {
    Version = GetVersionCF("moxv201");  // a model with the new protocol
    Console::Scripted::PushText("T\rxU\ryU\rz");
    CommandLoop();
    std::string Shown = Console::Scripted::Output();
    EXPECT_EQ(Console::Scripted::Pending(), 0u) << "each result took its key";
    const std::string Key = "\nPresione una tecla para continuar...";
    size_t Ack = Shown.find("Enviar ACK al controlador\nACK enviado.\n" + Key);
    size_t On = Shown.find("Nuevo Protocolo\nNuevo protocolo activado\n" + Key);
    size_t Off = Shown.find("Nuevo Protocolo\nNuevo protocolo desactivado\n" + Key);
    ASSERT_NE(Ack, std::string::npos) << Shown;
    ASSERT_NE(On, std::string::npos) << Shown;
    ASSERT_NE(Off, std::string::npos) << Shown;
    EXPECT_NE(MenuAfter(Shown, Ack), std::string::npos);
    // No key typed went into the command line: the three commands ran.
    EXPECT_EQ(Shown.find("Comando : x"), std::string::npos) << Shown;
}

// While a sequence is recorded the menu says so, and where, until S ends it.
TEST_F(Loop, TheMenuShowsARecordingUntilItEnds) {
    char Name[] = "/tmp/korva_rec_XXXXXX";
    int fd = mkstemp(Name);
    ASSERT_GE(fd, 0);
    close(fd);
    std::remove(Name);
    const std::string Line = std::string("Grabando secuencia en ") + Name;
    // The "x" is the waiting key sending takes before each command.
    Console::Scripted::PushText(std::string("R\r") + Name + "\r1\rx");
    Console::Scripted::PushText("S\r ");
    CommandLoop();
    std::string Shown = Console::Scripted::Output();
    size_t Recorded = Shown.find("Programming Sequence\n");
    ASSERT_NE(Recorded, std::string::npos) << Shown;
    size_t Menu = MenuAfter(Shown, Recorded);
    size_t Shows = Shown.find(Line, Menu);
    EXPECT_NE(Shows, std::string::npos) << Shown;
    size_t Ended = Shown.find("Secuencia programada.", Recorded);
    ASSERT_NE(Ended, std::string::npos) << Shown;
    EXPECT_LT(Shows, Ended);
    EXPECT_EQ(Shown.find(Line, Ended), std::string::npos) << "gone once S ended it";
    std::remove(Name);
}

}  // namespace
