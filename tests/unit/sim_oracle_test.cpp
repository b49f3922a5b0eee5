// The simulated printer as a test oracle, in process: a reset leaves no
// fault behind by any in-process route, the state counts what a scripted
// sequence of faults did on the wire and the log tells each exchange's
// verdict, and the state file is never taken from a bad read.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "korvalink.hpp"
#include "link/frame.h"
#include "platform/durable.h"
#include "scratch.h"
#include "sim/sim.h"
#include "sim/simorders.h"
#include "sim/simstatefile.h"
#include "sim/simwire.h"

namespace {

using korvasim::Wire;

int Rc(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    return MandaPaqueteFiscal(H, Cmd.c_str());
}

class SimOracle : public ::testing::Test {
protected:
    int H = -1;
    Wire* Sim = nullptr;
    korvalink::Timeouts Saved{};
    int Retries = 3;
    void SetUp() override {
        Saved = korvalink::GetTimeouts();
        korvalink::SetTimeouts({300, 200, 1500});
        Retries = SetCommandRetries(3);
        ProtocolMode(0);
        SetModoEpson(0);
        H = OpenSimFiscalWire("kal", &Sim);
        ASSERT_GE(H, 0);
    }
    void TearDown() override {
        CloseComFiscal(H);
        SetCommandRetries(Retries);
        korvalink::SetTimeouts(Saved);
    }
    // What is pending, as the state gives it, in one comparable text.
    std::string Pending() {
        Wire::Pending d = Sim->State().Due;
        char b[160];
        std::snprintf(b, sizeof b, "%d %d %d %d %d %d %d %d", d.BusyMs, d.BusyEveryMs, d.Corrupt,
                      d.Drop, d.CorruptPercent, d.DropPercent, d.DisconnectAfter, d.Gone);
        return b;
    }
};

// Every fault the printer can be given, held, queued, counted or random,
// ended by every in-process route: nothing is pending and the next
// exchange is clean.
TEST_F(SimOracle, ResetEndsEveryFaultByEveryRoute) {
    const struct {
        const char* Name;
        std::function<void(Wire&)> Bring;
    } faults[] = {
        {"papel", [](Wire& W) { W.SetFault(korvasim::FAULT_PAPER, true); }},
        {"tapa", [](Wire& W) { W.SetFault(korvasim::FAULT_COVER, true); }},
        {"mecanico", [](Wire& W) { W.SetFault(korvasim::FAULT_MECHANICAL, true); }},
        {"offline", [](Wire& W) { W.SetFault(korvasim::FAULT_OFFLINE, true); }},
        {"memoria-casi-llena", [](Wire& W) { W.SetFault(korvasim::FAULT_MEMORY_ALMOST_FULL, true); }},
        {"memoria-llena", [](Wire& W) { W.SetFault(korvasim::FAULT_MEMORY_FULL, true); }},
        {"reloj", [](Wire& W) { W.SetFault(korvasim::FAULT_CLOCK, true); }},
        {"ocupado", [](Wire& W) { W.Busy(5000); }},
        {"ocupado siempre", [](Wire& W) { W.BusyEvery(5000); }},
        {"corromper", [](Wire& W) { W.CorruptNext(5); }},
        {"perder", [](Wire& W) { W.DropNext(5); }},
        {"al azar", [](Wire& W) { W.Randomly(100, 100, 3); }},
        {"desconectar", [](Wire& W) { W.Disconnect(); }},
        {"desconectar tras", [](Wire& W) { W.DisconnectAfter(1); }},
    };
    const struct {
        const char* Name;
        std::function<void(int, Wire&)> Reset;
    } routes[] = {
        {"KorvaLinkSimReset dia", [](int H, Wire&) { EXPECT_EQ(KorvaLinkSimReset(H, 0), KL_OK); }},
        {"KorvaLinkSimReset memoria", [](int H, Wire&) { EXPECT_EQ(KorvaLinkSimReset(H, 1), KL_OK); }},
        {"orden reset", [](int, Wire& W) { EXPECT_TRUE(korvasim::PrinterOrder(W, "reset")); }},
        {"orden reset memoria", [](int, Wire& W) { EXPECT_TRUE(korvasim::PrinterOrder(W, "reset memoria")); }},
    };
    const std::string clean = "0 0 0 0 0 0 -1 0";
    ASSERT_EQ(Pending(), clean);
    for (const auto& r : routes)
        for (const auto& f : faults) {
            SCOPED_TRACE(std::string(r.Name) + " / " + f.Name);
            f.Bring(*Sim);
            EXPECT_TRUE(Pending() != clean || Sim->State().Faults != 0) << "not pending: " << f.Name;
            r.Reset(H, *Sim);
            EXPECT_EQ(Pending(), clean);
            EXPECT_EQ(Sim->State().Faults, 0u);
            for (const char* n : {"ocupado", "corromper", "perder"}) EXPECT_EQ(KorvaLinkSimCounter(H, n), 0);
            EXPECT_EQ(KorvaLinkSimCounter(H, "desconectar"), -1);
            long before = Sim->Executed();
            EXPECT_EQ(Rc(H, "*"), 0);
            unsigned short fiscal = 0, printer = 0;
            UltimoStatus(H, &fiscal, &printer);
            EXPECT_EQ(printer, 0);
            EXPECT_EQ(fiscal & 0x0F80, 0x0200);  // only "initialised"
            EXPECT_EQ(Sim->Executed(), before + 1);  // answered at once: one run
            EXPECT_EQ(Rc(H, "*"), 0);  // and the next one too
        }
}

// A scripted sequence of faults under korvalink's retries: the counters of
// the state and of KorvaLinkSimCounter, and each exchange's verdict.
TEST_F(SimOracle, CountersAndTheLogFollowAScriptedSequence) {
    KorvaLinkSimSetKeepAliveEvery(H, 100);
    ASSERT_EQ(Rc(H, "@|B|T"), 0);                     // executed
    Sim->DropNext(1);
    EXPECT_EQ(KorvaLinkSimCounter(H, "perder"), 1);
    ASSERT_EQ(Rc(H, "B|Pan|1.0|10.00|21.00|M|0.0|1|T"), 0);  // executed, lost; repeated
    EXPECT_EQ(KorvaLinkSimCounter(H, "perder"), 0);
    Sim->CorruptNext(1);
    ASSERT_EQ(Rc(H, "*"), 0);                         // executed, damaged; resent on the NAK
    Sim->Busy(450);
    ASSERT_EQ(Rc(H, "*"), 0);                         // executed after keep-alives
    ASSERT_EQ(Rc(H, "9|Z"), 0);                       // refused: a ticket is open
    // A frame with a bad check straight onto the wire: NAK.
    std::string bad = korvalink::BuildFrame(korvalink::STX, 0x21, "*");
    bad.back() = bad.back() == '0' ? '1' : '0';
    Sim->Input(reinterpret_cast<const unsigned char*>(bad.data()), bad.size(), korvasim::NowMicros());

    const struct {
        const char* Name;
        long Want;
    } counts[] = {{"ejecutados", 5}, {"repetidos", 1}, {"reenviados", 2}, {"nak", 1},
                  {"danados", 1},    {"perdidos", 1},  {"items", 1}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(KorvaLinkSimCounter(H, c.Name), c.Want);
    }
    Wire::Snapshot s = Sim->State();
    EXPECT_EQ(s.Count.Executed, 5);
    EXPECT_EQ(s.Count.Lost, 1);
    EXPECT_GE(KorvaLinkSimCounter(H, "keepalives"), 3);
    EXPECT_EQ(s.Count.KeepAlives, KorvaLinkSimCounter(H, "keepalives"));
    EXPECT_EQ(s.Current.Items, 1);
    EXPECT_EQ(s.Current.Total, 10.0);
    EXPECT_EQ(KorvaLinkSimCounter(H, "incendio"), KL_ERR_ARGUMENT);

    std::vector<Wire::Exchange> log = Sim->Exchanges(0);
    const struct {
        const char* Verdict;
        const char* Fault;  // the first fault applied, "" none
    } want[] = {{"ejecutado", ""}, {"ejecutado", "perdida"}, {"repetido", ""},
                {"ejecutado", "corrompida"}, {"reenviado", ""}, {"ejecutado", "ocupado 450 ms"},
                {"rechazado", ""}, {"nak", ""}};
    ASSERT_EQ(log.size(), sizeof want / sizeof want[0]);
    for (size_t i = 0; i < log.size(); i++) {
        SCOPED_TRACE(std::to_string(i) + " " + log[i].Command + " " + log[i].Verdict);
        EXPECT_EQ(log[i].Verdict, want[i].Verdict);
        EXPECT_EQ(log[i].Faults.empty() ? "" : log[i].Faults[0], want[i].Fault);
        EXPECT_EQ(log[i].Id, (long)i + 1);
    }
    EXPECT_EQ(log[1].Command, log[2].Command);  // the repeat names its command
    EXPECT_EQ(log[1].Seq, log[2].Seq);
    EXPECT_EQ(log[0].Command, "Apertura de Documento Fiscal");  // the catalogue's name
    EXPECT_EQ(log[7].Seq, -1);
    EXPECT_NE(log[6].FiscalWord & 0x0020, 0);  // refused for the state
    // ?since: only what came after.
    EXPECT_EQ(Sim->Exchanges(6).size(), 2u);
}

// The log keeps the newest exchanges only.
TEST_F(SimOracle, TheLogIsBounded) {
    for (int i = 0; i < Wire::LOG_KEEP + 20; i++) ASSERT_EQ(Rc(H, "*"), 0);
    std::vector<Wire::Exchange> log = Sim->Exchanges(0);
    ASSERT_EQ(log.size(), (size_t)Wire::LOG_KEEP);
    EXPECT_EQ(log.front().Id, 21);
    EXPECT_EQ(log.back().Id, Wire::LOG_KEEP + 20);
}

#ifndef _WIN32  // a FIFO, /dev/zero and /proc
// A state file is taken only when read whole; only a file that does not
// exist starts a new memory; anything else leaves the printer and the file
// as they were.
TEST(SimStateFile, OnlyAMissingFileStartsANewMemory) {
    ScratchDir dir("korva-state");
    Wire sound;
    ASSERT_TRUE(sound.Open("kal"));
    std::string good = sound.SaveText();
    std::string big = dir.In("grande.state");
    {
        std::ofstream o(big);
        o << good << std::string(korvasim::MaxStateBytes, '#');
    }
    std::string fifo = dir.In("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int made = 0;
    auto withDay = [&](const std::string& Day) {
        std::string t = good;
        size_t p = t.find("\nday ");
        t.replace(p + 1, t.find('\n', p + 1) - p - 1, "day " + Day);
        std::string path = dir.In("day" + std::to_string(++made) + ".state");
        std::ofstream(path) << t;
        return path;
    };
    const struct {
        std::string Path;
        int Want;
    } cases[] = {
        {dir.In("no-existe.state"), korvasim::STATE_MISSING},
        {dir.Path(), korvasim::STATE_NOT_A_FILE},
        {fifo, korvasim::STATE_NOT_A_FILE},  // never waits for a writer
        {"/dev/zero", korvasim::STATE_NOT_A_FILE},
        {big, korvasim::STATE_TOO_LARGE},
        {"/proc/self/mem", korvasim::STATE_UNREADABLE},  // a read error
        {withDay("1 0 0 0 0 1e300 0 0 0 0 0 0 0 0 0"), korvasim::STATE_DAMAGED},
        {withDay("1 0 0 0 0 -999999999 0 0 0 0 0 0 0 0 0"), korvasim::STATE_DAMAGED},
        {withDay("1 0 0 0 0 nan 0 0 0 0 0 0 0 0 0"), korvasim::STATE_DAMAGED},
        {withDay("1 0 0 0 0 1000000000.00 0 0 0 0 0 0 0 0 0"), korvasim::STATE_DAMAGED},
        {withDay("1 0 0 0 0 999999999.99 0 0 0 0 0 0 0 0 0"), korvasim::STATE_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        Wire w;
        ASSERT_TRUE(w.Open("kal"));
        std::string before = w.SaveText();
        std::string why;
        EXPECT_EQ(korvasim::LoadStateFile(c.Path.c_str(), w, &why), c.Want);
        if (c.Want != korvasim::STATE_OK) {
            EXPECT_EQ(w.SaveText(), before);
        }
        if (c.Want == korvasim::STATE_UNREADABLE) {
            EXPECT_FALSE(why.empty());
        }
    }
}
#endif

// The printer's memory of its last command survives in the file: a printer
// that took it back recognises the same frame as a repetition, within the
// window, and answers what the first one answered.
TEST(SimStateFile, TheLastFrameOutlivesTheProcess) {
    ScratchDir dir("korva-state");
    std::string path = dir.In("kal.state");
    std::string z = korvalink::BuildFrame(korvalink::STX, 0x41, "9\x1cZ");
    auto feed = [&](Wire& W) {
        W.Input(reinterpret_cast<const unsigned char*>(z.data()), z.size(), korvasim::NowMicros());
        unsigned char out[4096];
        return std::string(reinterpret_cast<char*>(out),
                           W.Take(out, sizeof out, korvasim::NowMicros() + 10000000));
    };
    Wire first;
    ASSERT_TRUE(first.Open("kal"));
    std::string saved;
    first.OnSave([&](const Wire::Saving& S) {
        saved = S.Text;
        EXPECT_EQ(korvasim::SaveStateFile(path.c_str(), "kal", S.Text), korvasim::STATE_OK);
        first.Revision();  // outside the line's lock: calling back cannot deadlock
    });
    std::string answer = feed(first);
    ASSERT_NE(saved.find("\nlast 65 "), std::string::npos) << saved;

    Wire again;
    ASSERT_TRUE(again.Open("kal"));
    ASSERT_EQ(korvasim::LoadStateFile(path.c_str(), again), korvasim::STATE_OK);
    std::string repeat = feed(again);
    EXPECT_NE(repeat.find(answer.substr(answer.find(korvalink::STX))), std::string::npos);
    EXPECT_EQ(again.Executed(), 0);
    EXPECT_EQ(again.State().Memory.ZNumber, 1);
    ASSERT_EQ(again.Exchanges().size(), 1u);
    EXPECT_EQ(again.Exchanges()[0].Verdict, "repetido");
}

}  // namespace
