// One exchange with the simulated printer: what EnviarComando fills for each
// result, and how sending reacts to a printer that asks to be polled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/scripted.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "bench/sending.h"
#include "bench/maintenance.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace {

class Exchange : public ::testing::Test {
protected:
    void SetUp() override { Console::Scripted::Begin(); }
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        ProtocolMode(0);
        SetModoEpson(0);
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

TEST_F(Exchange, ResultsDecideWhatIsFilled) {
    korvasim::Wire* Wire = Open("moxv201");
    ProtocolMode(255);
    char Answer[1024];
    unsigned short Fiscal = 0xFFFF, Printer = 0xFFFF;

    ASSERT_EQ(EnviarComando(CommHandler, "*", &Fiscal, &Printer, Answer), 0);
    EXPECT_EQ(std::strlen(Answer) > 9, true) << Answer;
    EXPECT_NE(Fiscal, 0xFFFF);

    // Busy or in error (-9): the answer and the words are still taken.
    Wire->SetPaperOut(true);
    std::strcpy(Answer, "previa");
    Printer = 0;
    ASSERT_EQ(EnviarComando(CommHandler, "9\x1c" "X", &Fiscal, &Printer, Answer), KL_STATPRN);
    EXPECT_STRNE(Answer, "previa");
    EXPECT_NE(Printer, 0);

    // Any other result leaves all three as they were.
    Wire->SetPaperOut(false);
    Wire->Disconnect();
    std::strcpy(Answer, "previa");
    Fiscal = Printer = 0x1234;
    EXPECT_LT(EnviarComando(CommHandler, "*", &Fiscal, &Printer, Answer), 0);
    EXPECT_STREQ(Answer, "previa");
    EXPECT_EQ(Fiscal, 0x1234);
    EXPECT_EQ(Printer, 0x1234);
}

TEST_F(Exchange, EscWhilePollingGivesUpWithoutAKeyWait) {
    korvasim::Wire* Wire = Open("moxv201");
    ProtocolMode(255);
    Wire->SetPaperOut(true);
    // The first key is the one sending takes before it starts (not ESC, so
    // it goes on); the ESC answers the poll question.
    Console::Scripted::PushText("x\x1b");
    EXPECT_EQ(SendFiscalCommand("9\x1c" "X", nullptr), -1);
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("Respuesta: ["), std::string::npos);
    EXPECT_EQ(Shown.find("Presione una tecla"), std::string::npos) << Shown;
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

TEST_F(Exchange, StatprnItselfIsNotPolled) {
    korvasim::Wire* Wire = Open("moxv201");
    ProtocolMode(255);
    Wire->SetPaperOut(true);
    Console::Scripted::PushText(" ");
    EXPECT_EQ(SendFiscalCommand("\xA1", nullptr), KL_STATPRN);
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("Nro. de Paquete Recibido"), std::string::npos);
    EXPECT_NE(Shown.find("Presione una tecla para continuar"), std::string::npos);
    EXPECT_EQ(Console::Scripted::ClearCount(), 0u);  // no poll redraws
}

// A printer busy for long: ESC while it sends DC2/DC4 gives up the wait with
// a message and a key, and the next command gets its own answer, not the
// late one of the abandoned command.
TEST_F(Exchange, EscDuringABusyWaitAbandonsItAndTheNextCommandGoesOn) {
    korvasim::Wire* Wire = Open("kal");
    SetKeepAliveHandler(KeepAlive);
    Wire->Busy(1500);
    // The key sending takes before it starts, the ESC the keep-alive reads,
    // the key under the message.
    Console::Scripted::PushText("x\x1b ");
    EXPECT_EQ(SendFiscalCommand("\x7F", nullptr), -1);
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("Espera abandonada: el impresor todavía puede completar el comando.\n"
                         "\nPresione una tecla para continuar..."),
              std::string::npos)
        << Shown;
    EXPECT_EQ(Shown.find("Respuesta"), std::string::npos) << Shown;
    EXPECT_EQ(Console::Scripted::Pending(), 0u);

    // The status request is answered as itself, after the late answer.
    char Answer[1024];
    unsigned short Fiscal = 0, Printer = 0;
    ASSERT_EQ(EnviarComando(CommHandler, "*", &Fiscal, &Printer, Answer), 0);
    int Sent = 0, Received = 0, Command = 0;
    ObtenerNumeroDePaquetes(CommHandler, &Sent, &Received, &Command);
    EXPECT_EQ(Command, '*');
    EXPECT_EQ(Sent, Received);
    EXPECT_EQ(Wire->Executed(), 2u) << "the abandoned command ran once, the new one once";
    SetKeepAliveHandler(nullptr);
}

TEST_F(Exchange, APendingEscSendsNothing) {
    Open("kal");
    Console::Scripted::PushText("\x1b");
    EXPECT_EQ(SendFiscalCommand("*", nullptr), -1);
    EXPECT_EQ(Console::Scripted::Output().find("Comando  :"), std::string::npos);
}

}  // namespace
