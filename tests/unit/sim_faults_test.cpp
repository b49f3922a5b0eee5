// Faults of the simulated printer and how the link library comes through
// them: keep-alive while busy, paper out and STATPRN, damaged and lost
// answers, a printer that goes away, pacing at the line speed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "korvalink.hpp"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace {

int KeepAlives = 0;
void KORVALINK_CALL CountKeepAlive(int, int) { KeepAlives++; }

int Rc(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    return MandaPaqueteFiscal(H, Cmd.c_str());
}

std::string Field(int H, int N) {
    char buf[1024];
    UltimaRespuesta(H, buf, sizeof buf);
    std::string t(buf);
    size_t p = 0;
    for (int i = 0; i < N; i++) {
        p = t.find('\x1c', p);
        if (p == std::string::npos) return "<none>";
        p++;
    }
    return t.substr(p, t.find('\x1c', p) == std::string::npos ? std::string::npos
                                                               : t.find('\x1c', p) - p);
}

class SimFaults : public ::testing::Test {
protected:
    int H = -1;
    korvasim::Wire* Sim = nullptr;
    korvalink::Timeouts Saved{};
    int Retries = 3;
    void SetUp() override {
        Saved = korvalink::GetTimeouts();
        korvalink::SetTimeouts({300, 200, 1500});
        Retries = SetCommandRetries(4);
        ProtocolMode(0);
        SetModoEpson(0);
        SetKeepAliveHandler(CountKeepAlive);
        KeepAlives = 0;
        H = OpenSimFiscalWire("kal", &Sim);
        ASSERT_GE(H, 0);
    }
    void TearDown() override {
        CloseComFiscal(H);
        SetKeepAliveHandler(nullptr);
        ProtocolMode(0);
        SetCommandRetries(Retries);
        korvalink::SetTimeouts(Saved);
    }
};

TEST_F(SimFaults, BusyPrinterKeepsTheHostWaitingWithKeepAlives) {
    // 900 ms of work is three first-byte time-outs; the DC2/DC4 bytes every
    // 200 ms keep the exchange alive.
    Sim->Busy(900);
    EXPECT_EQ(Rc(H, "*"), 0);
    EXPECT_GE(KeepAlives, 4);
    EXPECT_EQ(Sim->Executed(), 1);
}

TEST_F(SimFaults, PaperOutGivesStatprnUntilClearedInTheNewProtocol) {
    ProtocolMode(255);
    Sim->SetPaperOut(true);
    EXPECT_EQ(Rc(H, "@|B|T"), KL_STATPRN);
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(H, &fiscal, &printer);
    EXPECT_EQ(printer & 0x0030, 0x0030);
    EXPECT_EQ(Rc(H, "\xA1"), KL_STATPRN);  // still out
    EXPECT_EQ(Rc(H, "*"), KL_STATPRN);     // another command before the poll
    UltimoStatus(H, &fiscal, &printer);
    EXPECT_EQ(fiscal & 0x4000, 0x4000);
    Sim->SetPaperOut(false);
    EXPECT_EQ(Rc(H, "\xA1"), 0);  // the waiting command runs now
    EXPECT_EQ(Field(H, 2).size(), 8u);
    UltimoStatus(H, &fiscal, &printer);
    EXPECT_EQ(fiscal & 0x3000, 0x3000);
    EXPECT_EQ(printer & 0x0030, 0);
    EXPECT_EQ(Rc(H, "\xA1"), 0);  // nothing waiting: just the words
}

TEST_F(SimFaults, PaperOutInTheClassicProtocolRefusesPrintingCommands) {
    Sim->SetPaperOut(true);
    EXPECT_EQ(Rc(H, "@|B|T"), 0);
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(H, &fiscal, &printer);
    EXPECT_EQ(printer & 0x0030, 0x0030);
    EXPECT_EQ(fiscal & 0x3000, 0);  // nothing was opened
    EXPECT_EQ(Rc(H, "*"), 0);       // reading still works
    EXPECT_EQ(Field(H, 3), "0002");
    Sim->SetPaperOut(false);
    EXPECT_EQ(Rc(H, "@|B|T"), 0);
    UltimoStatus(H, &fiscal, &printer);
    EXPECT_EQ(fiscal & 0x3000, 0x3000);
}

TEST_F(SimFaults, DamagedAndLostAnswersAreRecoveredWithoutRunningTwice) {
    Sim->CorruptNext(2);
    EXPECT_EQ(Rc(H, "@|B|T"), 0);
    EXPECT_EQ(Sim->Repeated(), 2);
    Sim->DropNext(1);
    EXPECT_EQ(Rc(H, "B|Pan|1.0|10.00|21.00|M|0.0|1|T"), 0);
    EXPECT_EQ(Sim->Executed(), 2);
    EXPECT_EQ(Rc(H, "C|P|x|0"), 0);
    EXPECT_EQ(Field(H, 2), "00000001");  // one item, not two
}

// Every answer to an item lost: the call fails, yet the printer sold it. The
// repetition of the frame is answered from memory; the same command sent as
// a new frame is a second item.
TEST_F(SimFaults, LostAnswersAreRecoveredByRepeatingTheFrame) {
    struct Case {
        const char* What;
        bool Repeat;
        const char* Items;
    } cases[] = {
        {"the frame repeated", true, "00000001"},
        {"the command sent again as a new frame", false, "00000002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_EQ(Rc(H, "@|B|T"), 0);
        Sim->DropNext(4);  // the answer and each of the three resends
        EXPECT_EQ(Rc(H, "B|Pan|1.0|10.00|21.00|M|0.0|1|T"), KL_ERR_TIMEOUT);
        int rc = c.Repeat ? RepetirPaqueteFiscal(H) : Rc(H, "B|Pan|1.0|10.00|21.00|M|0.0|1|T");
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(Rc(H, "C|P|x|0"), 0);
        EXPECT_EQ(Field(H, 2), c.Items);
        EXPECT_EQ(Rc(H, "D|Cancelar|0|C|0"), 0);  // the next row starts idle
    }
}

TEST_F(SimFaults, RandomFaultsWithASeedNeverDuplicateADocument) {
    korvalink::SetTimeouts({150, 100, 400});
    Sim->Randomly(25, 10, 7);
    long last = 0;
    for (int i = 0; i < 5; i++) {
        ASSERT_EQ(Rc(H, "@|B|T"), 0);
        ASSERT_EQ(Rc(H, "B|Pan|1.0|10.00|21.00|M|0.0|1|T"), 0);
        ASSERT_EQ(Rc(H, "D|Efectivo|10.00|T|0"), 0);
        ASSERT_EQ(Rc(H, "E"), 0);
        long n = std::stol(Field(H, 2));
        if (i > 0) {
            EXPECT_EQ(n, last + 1);
        }
        last = n;
    }
    EXPECT_GT(Sim->Repeated(), 0);
    EXPECT_EQ(Sim->Executed(), 20);
}

TEST_F(SimFaults, APrinterThatGoesAwayIsReported) {
    EXPECT_EQ(Rc(H, "*"), 0);
    Sim->Disconnect();
    int rc = Rc(H, "*");
    EXPECT_LT(rc, 0);
    EXPECT_NE(rc, KL_STATPRN);
    EXPECT_NE(rc, KL_OTHER_VARIANT);
}

TEST_F(SimFaults, PacingTakesTheWireTimeOfTheAnswer) {
    Sim->SetPacing(1200);  // 8.3 ms a byte
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(Rc(H, "*"), 0);
    long ms = (long)std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - t0)
                  .count();
    // The status answer is 73 bytes on the wire.
    EXPECT_GE(ms, 73 * 10 * 1000 / 1200 - 5);
    EXPECT_LT(ms, 2000);
}

}  // namespace
