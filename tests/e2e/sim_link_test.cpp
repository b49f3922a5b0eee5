// The real korva-sim binary on a pseudo-terminal and on TCP, driven with the
// link library as the bench drives a printer.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "link/frame.h"
#include "korvalink.hpp"
#include "platform/serial.h"
#include "pty_harness.h"
#include "scratch.h"
#include "test_files.h"
#include "sim_binary_fixture.h"

namespace {

const std::string SimBin = std::string(KORVA_BIN_DIR) + "/korva-sim";

// Starts korva-sim and answers the first line it printed (device path or
// address), or "" when it printed none within the time.
std::string Start(PtyProcess& P) {
    if (!P.WaitFor("\n", 5000)) return "";
    std::string out = P.Output();
    std::string line = out.substr(0, out.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// Starts korva-sim on TCP and answers the port it listens on, or -1.
int TcpPort(PtyProcess& P) {
    std::string addr = Start(P);
    size_t colon = addr.rfind(':');
    return colon == std::string::npos ? -1 : std::atoi(addr.c_str() + colon + 1);
}

struct Reply {
    int Rc = 0;
    unsigned short Fiscal = 0, Printer = 0;
    std::vector<std::string> Fields;
};

Reply Send(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    Reply r;
    r.Rc = MandaPaqueteFiscal(H, Cmd.c_str());
    if (r.Rc != 0 && r.Rc != KL_STATPRN) return r;
    char buf[1024];
    UltimaRespuesta(H, buf, sizeof buf);
    UltimoStatus(H, &r.Fiscal, &r.Printer);
    std::string t(buf);
    size_t p = 0;
    int i = 0;
    for (;;) {
        size_t e = t.find('\x1c', p);
        if (i++ >= 2) r.Fields.push_back(t.substr(p, e == std::string::npos ? e : e - p));
        if (e == std::string::npos) break;
        p = e + 1;
    }
    return r;
}

// One B ticket; answers the number the close gave.
long Ticket(int H) {
    EXPECT_EQ(Send(H, "@|B|T").Rc, 0);
    EXPECT_EQ(Send(H, "B|Pan|1.0|10.00|21.00|M|0.0|1|T").Fiscal & 0x38, 0);
    EXPECT_EQ(Send(H, "D|Efectivo|10.00|T|0").Fiscal & 0x38, 0);
    Reply c = Send(H, "E");
    EXPECT_EQ(c.Rc, 0);
    return c.Fields.empty() ? -1 : std::stol(c.Fields[0]);
}

class SimBinary : public SimBinaryFixture {
protected:
    SimBinary() : SimBinaryFixture(SimBin, 2) {}
};

TEST_F(SimBinary, PtyStatusTicketAndLineSpeed) {
    PtyProcess sim({SimBin, "-m", "kal", "--pty", "--pace"});
    std::string dev = Start(sim);
    ASSERT_EQ(dev.rfind("/dev/", 0), 0u) << sim.Output();
    int h = OpenDeviceFiscal(dev.c_str(), 0);
    ASSERT_GE(h, 0);

    Reply st = Send(h, "*");
    ASSERT_EQ(st.Rc, 0);
    EXPECT_EQ(st.Fields.size(), 7u);
    long first = Ticket(h);
    EXPECT_EQ(Ticket(h), first + 1);

    // At another speed the printer hears only noise and stays silent.
    ASSERT_EQ(CambiarVelocidad(h, 19200), 0);
    int rc = MandaPaqueteFiscal(h, "*");
    EXPECT_LT(rc, 0);
    EXPECT_NE(rc, KL_OTHER_VARIANT);
    ASSERT_EQ(CambiarVelocidad(h, 9600), 0);
    EXPECT_EQ(Send(h, "*").Rc, 0);

    // The speed-change command: answered at the old speed, then both move.
    EXPECT_EQ(Send(h, "\xA0|19200").Rc, 0);
    ASSERT_EQ(CambiarVelocidad(h, 19200), 0);
    EXPECT_EQ(Send(h, "*").Rc, 0);
    CloseComFiscal(h);

    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(3000), 0);
}

// Hosts that misbehave on the line must not stop the printer for the next
// one: one floods it and never reads the answers, one dies mid-frame.
TEST_F(SimBinary, PtyPrinterOutlivesHostsThatFloodOrDieMidFrame) {
    PtyProcess sim({SimBin, "-m", "kal", "--pty"});
    std::string dev = Start(sim);
    ASSERT_EQ(dev.rfind("/dev/", 0), 0u) << sim.Output();

    int fd = platform::SerialOpen(dev.c_str());
    ASSERT_GE(fd, 0);
    std::string flood;
    for (int i = 0; i < 3000; i++)
        flood += korvalink::BuildFrame(korvalink::STX, (unsigned char)(0x20 + i % 90), "*");
    ASSERT_EQ(platform::SerialWrite(fd, (const unsigned char*)flood.data(), flood.size()), 0);
    std::string half = korvalink::BuildFrame(korvalink::STX, 0x40, "*");
    half.resize(half.size() - 2);  // ETX and two of the four check digits
    ASSERT_EQ(platform::SerialWrite(fd, (const unsigned char*)half.data(), half.size()), 0);
    usleep(300 * 1000);
    platform::SerialClose(fd);

    // The next host, with the single try detection gives each speed.
    SetCommandRetries(1);
    int h = OpenDeviceFiscal(dev.c_str(), 0);
    ASSERT_GE(h, 0);
    Reply st = Send(h, "*");
    EXPECT_EQ(st.Rc, 0);
    EXPECT_EQ(st.Fields.size(), 7u);
    CloseComFiscal(h);

    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(3000), 0);
}

TEST_F(SimBinary, PtyPrinterIsFoundOnlyAtItsOwnSpeed) {
    PtyProcess sim({SimBin, "-m", "lem", "--pty", "--baud", "19200"});
    std::string dev = Start(sim);
    ASSERT_EQ(dev.rfind("/dev/", 0), 0u) << sim.Output();
    int h = OpenDeviceFiscal(dev.c_str(), 0);
    ASSERT_GE(h, 0);
    SetCommandRetries(1);
    const long speeds[] = {9600, 115200, 19200};
    long found = 0;
    for (long s : speeds) {
        ASSERT_EQ(CambiarVelocidad(h, s), 0);
        if (MandaPaqueteFiscal(h, "*") == 0) {
            found = s;
            break;
        }
    }
    EXPECT_EQ(found, 19200);
    CloseComFiscal(h);
}

// The bench itself against the simulator on a pseudo-terminal: detection
// over the line, then one command from the menu.
TEST_F(SimBinary, BenchDetectsAndCommandsThePtyPrinter) {
    const std::string bench = std::string(KORVA_BIN_DIR) + "/korva";
    ASSERT_EQ(access(bench.c_str(), X_OK), 0) << "build korva first";
    PtyProcess sim({SimBin, "-m", "kal", "--pty"});
    std::string dev = Start(sim);
    ASSERT_EQ(dev.rfind("/dev/", 0), 0u) << sim.Output();
    PtyProcess korva({bench, "-p", dev});
    ASSERT_TRUE(korva.WaitFor("QDX/P-KALF", 10000)) << StripAnsi(korva.Output());
    ASSERT_TRUE(korva.WaitFor("Comando", 8000));
    korva.Mark();
    korva.Type({"1", "\r"});
    EXPECT_TRUE(korva.WaitFor("Respuesta:", 5000)) << StripAnsi(korva.Output());
    EXPECT_TRUE(korva.WaitFor("Memoria Fiscal inicializada", 3000));
    korva.Signal(SIGTERM);
    korva.Wait(3000);
}

TEST_F(SimBinary, TcpClientsOneAfterAnotherAndDisconnect) {
    PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--disconnect-after", "3"});
    int port = TcpPort(sim);
    ASSERT_GT(port, 0) << sim.Output();

    int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(Send(h, "*").Rc, 0);
    EXPECT_EQ(Send(h, "@|B|T").Rc, 0);
    EXPECT_EQ(Send(h, "B|Pan|1.0|10.00|21.00|M|0.0|1|T").Rc, 0);
    // The printer drops the line instead of the fourth answer.
    int rc = MandaPaqueteFiscal(h, "D|Efectivo|10.00|T|0");
    EXPECT_LT(rc, 0);
    EXPECT_NE(rc, KL_STATPRN);
    CloseComFiscal(h);

    // The next client finds the same printer, document still open.
    h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(h, 0);
    Reply st = Send(h, "*");
    ASSERT_EQ(st.Rc, 0);
    ASSERT_GE(st.Fields.size(), 4u);
    EXPECT_EQ(st.Fields[3], "0200");
    EXPECT_EQ(Send(h, "D|Efectivo|10.00|T|0").Fiscal & 0x38, 0);
    EXPECT_EQ(Send(h, "E").Rc, 0);
    CloseComFiscal(h);

    sim.Signal(SIGINT);
    EXPECT_EQ(sim.Wait(3000), 0);
}

// The converter's connection drops with the answer to an item the printer
// sold: the caller opens the link again (closing the old one before or
// after) and repeats the frame on the new handle. One item, not two.
TEST_F(SimBinary, TcpRepetitionAfterTheConnectionDroppedWithTheAnswer) {
    for (bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "closed, then opened again" : "opened again, then closed");
        PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--disconnect-after", "2"});
        int port = TcpPort(sim);
        ASSERT_GT(port, 0) << sim.Output();

        int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(h, 0);
        EXPECT_EQ(Send(h, "*").Rc, 0);
        EXPECT_EQ(Send(h, "@|B|T").Rc, 0);
        EXPECT_EQ(Send(h, "B|Pan|1.0|10.00|21.00|M|0.0|1|T").Rc, KL_ERR_GONE);

        if (closeFirst) CloseComFiscal(h);
        int again = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(again, 0);
        if (!closeFirst) CloseComFiscal(h);
        EXPECT_EQ(RepetirPaqueteFiscal(again), 0);
        Reply sub = Send(again, "C|P|x|0");
        ASSERT_EQ(sub.Rc, 0);
        ASSERT_GE(sub.Fields.size(), 2u);
        EXPECT_EQ(sub.Fields[0], "00000001");
        EXPECT_EQ(sub.Fields[1], "10.00");
        CloseComFiscal(again);

        sim.Signal(SIGTERM);
        EXPECT_EQ(sim.Wait(3000), 0);
    }
}

// Paper out from the options and from the operator's input: STATPRN in the
// new protocol until the paper is back, then the kept command's result.
TEST_F(SimBinary, PaperOutAndStatprnFromOptionsAndOrders) {
    PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--paper-out", "0"});
    int port = TcpPort(sim);
    ASSERT_GT(port, 0) << sim.Output();
    int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(h, 0);
    ProtocolMode(255);
    EXPECT_EQ(MandaPaqueteFiscal(h, "@\x1c" "B\x1c" "T"), KL_STATPRN);
    EXPECT_EQ(MandaPaqueteFiscal(h, "\xA1"), KL_STATPRN);
    sim.Send("conpapel\n");
    ASSERT_TRUE(sim.WaitFor("korva-sim: conpapel", 3000)) << sim.Output();
    EXPECT_EQ(MandaPaqueteFiscal(h, "\xA1"), 0);
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(h, &fiscal, &printer);
    EXPECT_EQ(fiscal & 0x3000, 0x3000);  // the document is open now
    sim.Send("sinpapel\n");
    ASSERT_TRUE(sim.WaitFor("korva-sim: sinpapel", 3000));
    EXPECT_EQ(MandaPaqueteFiscal(h, "B\x1cPan\x1c" "1\x1c" "1\x1c" "21\x1cM\x1c" "0\x1c" "1\x1cT"),
              KL_STATPRN);
    ProtocolMode(0);
    CloseComFiscal(h);
    sim.Send("fin\n");
    EXPECT_EQ(sim.Wait(3000), 0);
}

TEST_F(SimBinary, StateFileKeepsTheFiscalMemoryAcrossRuns) {
    ScratchDir dir("korva-sim-state");
    ASSERT_FALSE(dir.Path().empty());
    std::string state = dir.In("kal.state");
    long last = -1;
    {
        PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--state", state});
        int port = TcpPort(sim);
        ASSERT_GT(port, 0) << sim.Output();
        int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(h, 0);
        last = Ticket(h);
        EXPECT_EQ(Send(h, "9|Z").Rc, 0);
        CloseComFiscal(h);
        sim.Signal(SIGTERM);
        EXPECT_EQ(sim.Wait(3000), 0);
    }
    {
        PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--state", state});
        int port = TcpPort(sim);
        ASSERT_GT(port, 0) << sim.Output();
        int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(h, 0);
        EXPECT_EQ(Ticket(h), last + 1);
        Reply cap = Send(h, "7");
        ASSERT_EQ(cap.Fields.size(), 2u);
        EXPECT_EQ(cap.Fields[1], "1");
        CloseComFiscal(h);
        sim.Signal(SIGTERM);
        sim.Wait(3000);
    }
    // Another model refuses this memory with a message and status 1.
    PtyProcess other({SimBin, "-m", "lem", "--tcp", "0", "--state", state});
    EXPECT_EQ(other.Wait(3000), 1);
    EXPECT_NE(other.Output().find("no es un estado valido"), std::string::npos);
}

// One bad amount must not cost the fiscal memory: it is refused, and a
// memory the next start would refuse is never written over a good file.
TEST_F(SimBinary, StateFileSurvivesAmountsAPrinterWouldNotTake) {
    ScratchDir dir("korva-sim-amounts");
    ASSERT_FALSE(dir.Path().empty());
    std::string state = dir.In("kal.state");
    auto Serve = [&](const std::function<void(int)>& Use) {
        PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--state", state});
        int port = TcpPort(sim);
        ASSERT_GT(port, 0) << sim.Output();
        int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(h, 0);
        Use(h);
        CloseComFiscal(h);
        sim.Signal(SIGTERM);
        EXPECT_EQ(sim.Wait(3000), 0) << sim.Output();
    };
    Serve([](int h) {
        Ticket(h);
        ASSERT_EQ(Send(h, "@|B|T").Rc, 0);
        for (const char* item : {"B|Pan|1e10|1e308|21.00|M|0.0|1|T",
                                 "B|Pan|16|0x1p1023|21.00|M|0.0|1|T",
                                 "B|Pan|1.0|1e44|21.00|M|0.0|1|T"})
            EXPECT_EQ(Send(h, item).Fiscal & 0x38, 0x10) << item;
        EXPECT_EQ(Send(h, "B|Pan|1.0|5.00|21.00|M|0.0|1|T").Fiscal & 0x38, 0);
        EXPECT_EQ(Send(h, "C|P|x|0").Fields.at(1), "5.00");
        EXPECT_EQ(Send(h, "D|Efectivo|5.00|T|0").Fiscal & 0x38, 0);
        EXPECT_EQ(Send(h, "E").Rc, 0);
    });
    // The next start takes the memory: the day holds the two good tickets.
    Serve([](int h) {
        Reply x = Send(h, "9|X");
        ASSERT_GT(x.Fields.size(), 8u);
        EXPECT_EQ(x.Fields[8], "15.00");
    });
    // A total beyond what the printer's amount fields hold (edited by hand
    // to the edge of a double) is refused at the start, the file left as
    // it is. Totals edited to the edge of the printer's fields are taken and
    // kept, and the next sale no longer fits the day: the printer refuses it
    // with the overflow bit instead of adding it. A counter at its last
    // eight-digit value is taken, but the ticket that passes it (on the new
    // day a Z starts) leaves a memory the next start would refuse: the
    // simulator says so and keeps the file.
    std::string text = ReadFile(state);
    size_t day = text.find("\nday ");
    ASSERT_NE(day, std::string::npos);
    size_t sales = text.find(' ', text.find(' ', day + 5) + 1);
    for (int i = 0; i < 3; i++) sales = text.find(' ', sales + 1);  // five counters, then sales
    std::string huge = "1" + std::string(307, '0') + ".00";
    std::string edited = text;
    edited.replace(sales + 1, text.find(' ', sales + 1) - sales - 1, huge);
    WriteFile(state, edited);
    {
        PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--state", state});
        EXPECT_EQ(sim.Wait(5000), 1);
        EXPECT_NE(sim.Output().find("no es un estado valido de kal"), std::string::npos) << sim.Output();
        EXPECT_EQ(ReadFile(state), edited);
    }
    text.replace(sales + 1, text.find(' ', sales + 1) - sales - 1, "999999999.99");
    size_t numbers = text.find("numbers ") + 8;
    text.replace(numbers, text.find(' ', numbers) - numbers, "99999999");
    WriteFile(state, text);
    {
        PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--state", state});
        int port = TcpPort(sim);
        ASSERT_GT(port, 0) << sim.Output();
        int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(h, 0);
        Reply x = Send(h, "9|X");
        ASSERT_GT(x.Fields.size(), 8u);
        EXPECT_EQ(x.Fields[8], "999999999.99");
        std::string saved = ReadFile(state);
        EXPECT_NE(saved, text);  // the X counted: written
        ASSERT_EQ(Send(h, "@|B|T").Rc, 0);
        EXPECT_EQ(Send(h, "B|Pan|1.0|10.00|21.00|M|0.0|1|T").Fiscal & 0x78, 0x40);
        EXPECT_EQ(Send(h, "C|P|x|0").Fields.at(1), "0.00");
        EXPECT_EQ(Send(h, "D|Cancelar|0.00|C|0").Fiscal & 0x38, 0);
        EXPECT_EQ(Send(h, "9|Z").Fiscal & 0x38, 0);
        text = ReadFile(state);
        EXPECT_EQ(Ticket(h), 100000000);
        EXPECT_TRUE(sim.WaitFor("la memoria fiscal no es valida; " + state + " no se cambia"))
            << sim.Output();
        CloseComFiscal(h);
        sim.Signal(SIGTERM);
        sim.Wait(3000);
    }
    EXPECT_EQ(ReadFile(state), text);
    PtyProcess again({SimBin, "-m", "kal", "--tcp", "0", "--state", state});
    EXPECT_GT(TcpPort(again), 0) << again.Output();
    again.Signal(SIGTERM);
    again.Wait(3000);
}

}  // namespace
