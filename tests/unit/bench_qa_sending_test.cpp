// Sending against the simulated printer when the printer misbehaves in the
// middle of a command: polls that get no answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "console/scripted.h"
#include "bench/state.h"
#include "bench/sending.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace {

class Sending : public ::testing::Test {
protected:
    void SetUp() override {
        Console::Scripted::Begin();
        Playing = 0;
        Programming = 0;
        SaveCommands = 0;
        TimeMeasurement = 0;
        KeepAliveCounter = 0;
    }
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        ProtocolMode(0);
        Console::Scripted::End();
    }
    korvasim::Wire* Open(const char* Key) {
        korvasim::Wire* Wire = nullptr;
        CommHandler = OpenSimFiscalWire(Key, &Wire);
        EXPECT_GE(CommHandler, 0);
        Version = GetVersionCF(Key);
        return Wire;
    }
};

size_t Count(const std::string& Text, const std::string& What) {
    size_t n = 0;
    for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1)) n++;
    return n;
}

TEST_F(Sending, APollWithoutAnswerIsACommunicationError) {
    // The printer is out of paper and goes away after its first answer: the
    // poll gets nothing back, which must not pass for the printer's answer.
    korvasim::Wire* Wire = Open("moxv201");
    ProtocolMode(255);
    Wire->SetPaperOut(true);
    Wire->DisconnectAfter(1);
    // The key sending takes before it starts, the key that polls once, the
    // key that acknowledges the error.
    Console::Scripted::PushText("x  ");
    int Result = SendFiscalCommand("9\x1c" "X", nullptr);
    EXPECT_LT(Result, 0);
    EXPECT_NE(Result, KL_STATPRN);
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("Error de comunicación con el impresor !\n"), std::string::npos) << Shown;
    // Only the busy printer's one answer was shown, before the poll.
    EXPECT_EQ(Count(Shown, "Respuesta: ["), 1u) << Shown;
    EXPECT_EQ(Shown.find("Presione 'D'"), std::string::npos) << Shown;
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

TEST_F(Sending, EscEndsAutomaticPolling) {
    // Once the polls are automatic the printer, still without paper, is
    // polled every 800 ms; an ESC typed meanwhile gives up. Should the ESC
    // go unheard, the paper comes back after a few seconds and the command
    // ends answered, which fails the test instead of hanging it.
    korvasim::Wire* Wire = Open("moxv201");
    ProtocolMode(255);
    Wire->SetPaperOut(true);
    std::atomic<bool> Finished(false);
    std::thread Back([Wire, &Finished] {
        for (int i = 0; i < 80 && !Finished; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Wire->SetPaperOut(false);
    });
    Console::Scripted::PushText("xa\x1b ");
    int Result = SendFiscalCommand("9\x1c" "X", nullptr);
    Finished = true;
    Back.join();
    EXPECT_EQ(Result, -1);
    std::string Shown = Console::Scripted::Output();
    EXPECT_EQ(Shown.find("Presione una tecla"), std::string::npos) << Shown;
    EXPECT_EQ(Console::Scripted::Pending(), 1u);
}

}  // namespace
