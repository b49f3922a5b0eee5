// Sending against the simulated printer when the printer misbehaves in the
// middle of a command: polls that get no answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "console/scripted.h"
#include "bench/state.h"
#include "bench/sending.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "korvalink.hpp"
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
        OutcomeUnknown = false;
        RepeatPossible = false;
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

// An item whose answers are all lost (-5) may have been sold: during a
// playback too, korva says so and 'R' sends the same frame again, which the
// printer answers from memory; the playback goes on with one item sold.
// Declined, the outcome stays unknown: a query settles nothing (it only
// ends the safe repeat), and the next command that may change the printer
// asks first. A status request only reads: its failure is the plain error.
TEST_F(Sending, AnUnknownOutcomeIsToldAndRepeatedSafely) {
    korvasim::Wire* Wire = Open("kal");
    korvalink::Timeouts Saved = korvalink::GetTimeouts();
    korvalink::SetTimeouts({300, 100, 3000});
    int Retries = SetCommandRetries(2);
    Playing = 1;
    const std::string Unknown =
        "Resultado desconocido: el impresor pudo haber ejecutado el comando.";
    const std::string Item = "B\x1cPan\x1c" "1.0\x1c%s\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT";
    auto Sell = [&](const char* Price) {
        char Frame[64];
        std::snprintf(Frame, sizeof Frame, Item.c_str(), Price);
        return SendFiscalCommand(Frame, nullptr);
    };
    ASSERT_EQ(SendFiscalCommand("@\x1c" "B\x1c" "T", nullptr), 0);
    size_t Before = 0;

    Wire->DropNext(2);  // both tries
    // The key sending takes before it starts, then the answer to the offer.
    Console::Scripted::PushText(" r");
    EXPECT_EQ(Sell("5.00"), 0);
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find(Unknown), std::string::npos) << Shown;
    EXPECT_NE(Shown.find("Repitiendo la misma trama..."), std::string::npos) << Shown;
    EXPECT_FALSE(OutcomeUnknown);
    EXPECT_EQ(Wire->Executed(), 2);
    EXPECT_EQ(Wire->Repeated(), 2);  // the lost retry and the safe repetition

    Wire->DropNext(2);
    Console::Scripted::PushText("  ");
    EXPECT_LT(Sell("2.00"), 0);
    EXPECT_TRUE(OutcomeUnknown);
    EXPECT_TRUE(RepeatPossible);
    EXPECT_EQ(SendFiscalCommand("C\x1cP\x1cx\x1c" "0", nullptr), 0);
    EXPECT_TRUE(OutcomeUnknown) << "a query settles nothing";
    EXPECT_FALSE(RepeatPossible) << "another frame went out";
    EXPECT_EQ(std::string(FiscalAnswer).substr(10, 8), "00000002") << FiscalAnswer;
    // The next item asks first; another key sends nothing, 'N' sends it.
    Console::Scripted::PushText(" x");
    EXPECT_LT(Sell("1.00"), 0);
    EXPECT_EQ(Wire->Executed(), 4);
    Console::Scripted::PushText(" n");
    Before = Console::Scripted::Output().size();
    EXPECT_EQ(Sell("1.00"), 0);
    Shown = Console::Scripted::Output().substr(Before);
    EXPECT_NE(Shown.find("Atención: el resultado del comando"), std::string::npos) << Shown;
    EXPECT_NE(Shown.find("Ya no puede repetirse sin riesgo"), std::string::npos) << Shown;
    EXPECT_FALSE(OutcomeUnknown);
    EXPECT_EQ(Wire->Executed(), 5);

    Wire->DropNext(2);
    Console::Scripted::PushText("  ");
    Before = Console::Scripted::Output().size();
    EXPECT_LT(SendFiscalCommand("*", nullptr), 0);
    Shown = Console::Scripted::Output().substr(Before);
    EXPECT_NE(Shown.find("Error de comunicación con el impresor !\n"), std::string::npos) << Shown;
    EXPECT_EQ(Shown.find(Unknown), std::string::npos) << Shown;
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
    SetCommandRetries(Retries);
    korvalink::SetTimeouts(Saved);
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
