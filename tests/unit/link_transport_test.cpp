// korvalink over real lines: a pseudo-terminal for the serial transport and
// TCP on loopback, with the scripted printer on a thread at the far end; and
// the platform layer's own promises (time-outs, hang-ups, no SIGPIPE).
#include <gtest/gtest.h>

#include "korvalink.hpp"
#include "link_scripted_printer.h"
#include "platform/pty.h"
#include "platform/socket.h"

#ifndef _WIN32
#include <unistd.h>
#endif
#include <string>

using namespace linktest;

namespace {

// Counts keep-alive notifications; SetUp and each loop iteration reset it.
int KeepAlives = 0;
// Handler given to SetKeepAliveHandler; its two arguments are ignored, and only the number of
// calls matters.
void KORVALINK_CALL CountKeepAlive(int, int) { ++KeepAlives; }

// Fixture holding one host handle, the scripted printer and the thread serving it. Timeouts and
// the keep-alive handler are process-wide settings, so SetUp saves the timeouts, and TearDown
// restores them and clears the handler, so that one test does not affect the next.
class LinkTransport : public ::testing::Test {
protected:
    int Handle = -1;
    std::shared_ptr<ScriptedPrinter> Printer;
    std::unique_ptr<FdPrinter> Thread;
    korvalink::Timeouts Saved;

    void SetUp() override {
        Saved = korvalink::GetTimeouts();
        // A 300 ms first-byte wait; the timing tests below compute their bounds from it.
        korvalink::SetTimeouts({300, 200, 500});
        SetCommandRetries(3);
        KeepAlives = 0;
        SetKeepAliveHandler(CountKeepAlive);
    }
    void TearDown() override {
        // A test that closed its handle itself sets Handle to -1, so it is not closed twice.
        if (Handle >= 0) CloseComFiscal(Handle);
        // Resetting Thread stops and joins the printer thread, which then closes its descriptor.
        Thread.reset();
        korvalink::SetTimeouts(Saved);
        SetKeepAliveHandler(nullptr);
    }
    // The printer on a pty; answers the master descriptor (owned by the thread).
    platform::Handle OpenPty(const PrinterScript& S) {
        // false holds no slave open, so the master sees a hang-up once the host closes the slave.
        platform::Handle master = platform::PtyOpen(false);
        EXPECT_GE(master, 0);
        char slave[128];
        EXPECT_EQ(0, platform::PtySlaveName(master, slave, sizeof slave));
        // The host opens the slave side by name, the way a serial device is opened.
        Handle = OpenDeviceFiscal(slave, 0);
        EXPECT_GE(Handle, 0);
        Printer = std::make_shared<ScriptedPrinter>(S);
        // The thread owns master from here and closes it when destroyed. The returned value serves
        // only for queries such as PtyPeerSpeed while the thread lives.
        Thread.reset(new FdPrinter(Printer, master, platform::PtyRead, platform::PtyWrite,
                                   platform::PtyClose));
        return master;
    }
    void OpenTcp(const PrinterScript& S) {
        // Port 0 lets the system pick a free port, which SocketLocalPort reads back.
        platform::Handle listener = platform::SocketListen("127.0.0.1", 0);
        ASSERT_GE(listener, 0);
        int port = platform::SocketLocalPort(listener);
        // Connecting before accepting works because the listener queues the connection. Accept
        // then takes it within 2000 ms, and the listener is closed because only one connection is
        // wanted.
        Handle = OpenTcpFiscal("127.0.0.1", port, 15000, 0);
        ASSERT_GE(Handle, 0);
        platform::Handle fd = platform::SocketAccept(listener, 2000);
        platform::SocketClose(listener);
        ASSERT_GE(fd, 0);
        Printer = std::make_shared<ScriptedPrinter>(S);
        Thread.reset(new FdPrinter(Printer, fd, platform::SocketRead, platform::SocketWrite,
                                   platform::SocketClose));
    }
};

long long Elapsed(long long Since) { return NowMs() - Since; }

// Windows has no pseudo-terminals: the serial cases run on POSIX only.
#ifdef _WIN32
const bool HavePty = false;
#else
const bool HavePty = true;
#endif

}  // namespace

TEST_F(LinkTransport, ExchangesOverPtyAndTcp) {
    // On Windows kind starts at 1, so only TCP runs.
    for (int kind = HavePty ? 0 : 1; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "pty" : "tcp");
        PrinterScript s;
        s.KeepAlives = 3;
        s.KeepAliveGapMs = 150;  // 450 ms, beyond the 300 ms first-byte wait
        // The first answer goes out with a bad check. The host NAKs it and the printer resends its
        // stored answer, now undamaged, so the command is not executed twice.
        s.CorruptFirst = 1;
        // 5000 bytes of fields make the last answer longer than the 1024-byte buffer below.
        s.Fields = "\x1c" + std::string(5000, 'y');
        if (kind == 0)
            OpenPty(s);
        else
            OpenTcp(s);
        ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
        ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "\x7f"));
        EXPECT_EQ(6, KeepAlives);  // three for each command
        EXPECT_EQ(1, Printer->NaksSeen());
        EXPECT_EQ(2, Printer->Executed());
        char buffer[1024];
        ASSERT_EQ(KL_OK, UltimaRespuesta(Handle, buffer, sizeof buffer));
        // UltimaRespuesta fills the buffer with 1023 characters and a terminating NUL.
        EXPECT_EQ(1023u, std::string(buffer).size());
        CloseComFiscal(Handle);
        Handle = -1;
        // The printer thread is stopped before the next kind opens a new line and replaces
        // Printer.
        Thread.reset();
        KeepAlives = 0;
    }
}

TEST_F(LinkTransport, SpeedSetOnTheSerialLineIsSeenByThePrinter) {
    if (!HavePty) GTEST_SKIP() << "no pseudo-terminal";
    platform::Handle master = OpenPty(PrinterScript());
    // The pty starts at 9600 baud, and each rate the host sets appears on the master side.
    EXPECT_EQ(9600, platform::PtyPeerSpeed(master));
    for (long baud : {115200L, 1200L, 57600L}) {
        EXPECT_EQ(KL_OK, CambiarVelocidad(Handle, baud));
        EXPECT_EQ(baud, platform::PtyPeerSpeed(master));
    }
    // 12345 is not an accepted rate: the call is rejected and the line keeps 57600.
    EXPECT_EQ(KL_ERR_ARGUMENT, CambiarVelocidad(Handle, 12345));
    EXPECT_EQ(57600, platform::PtyPeerSpeed(master));
    EXPECT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
}

TEST_F(LinkTransport, VanishedPrinterIsReportedAtOnce) {
    // Long waits give the 1500 ms bound its meaning: only detecting the hang-up, not a time-out,
    // can end the call that soon.
    korvalink::SetTimeouts({3000, 3000, 3000});
    for (int kind = HavePty ? 0 : 1; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "pty" : "tcp");
        PrinterScript s;
        // The printer closes its end on the first frame it reads instead of answering.
        s.CloseOnFrame = true;
        if (kind == 0)
            OpenPty(s);
        else
            OpenTcp(s);
        long long start = NowMs();
        EXPECT_EQ(KL_ERR_GONE, MandaPaqueteFiscal(Handle, "*"));
        EXPECT_LT(Elapsed(start), 1500);
        // Writing to the dead line again fails without killing the process.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // After the pause the second send may fail either as a hang-up or as a write error; both
        // are accepted.
        int again = MandaPaqueteFiscal(Handle, "*");
        EXPECT_TRUE(again == KL_ERR_GONE || again == KL_ERR_WRITE) << again;
        EXPECT_LT(Elapsed(start), 1500);
        // A single byte sent to the dead line reports a negative result.
        EXPECT_LT(EnviarByte(Handle, 6), 0);
        CloseComFiscal(Handle);
        Handle = -1;
        Thread.reset();
    }
}

// The converter's connection drops after the printer ran the command and
// before its answer: the caller opens the place again and repeats the frame
// on the new link, whatever its handle; the printer answers from memory.
TEST_F(LinkTransport, RepetitionOnALinkOpenedAgainToThePlace) {
    // Closing the old handle first may let the new link get the same handle number. Opening first
    // forces a different one, which EXPECT_NE confirms, so the repetition is tied to the place and
    // not to the handle.
    for (bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "closed, then opened again" : "opened again, then closed");
        platform::Handle listener = platform::SocketListen("127.0.0.1", 0);
        ASSERT_GE(listener, 0);
        int port = platform::SocketLocalPort(listener);
        PrinterScript s;
        // The printer executes the command, then closes the connection instead of answering, so
        // the host cannot know the outcome.
        s.CloseForAnswer = true;
        Printer = std::make_shared<ScriptedPrinter>(s);
        int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(h, 0);
        platform::Handle fd = platform::SocketAccept(listener, 2000);
        ASSERT_GE(fd, 0);
        Thread.reset(new FdPrinter(Printer, fd, platform::SocketRead, platform::SocketWrite,
                                   platform::SocketClose));
        EXPECT_EQ(KL_ERR_GONE, MandaPaqueteFiscal(h, "D\x1c" "Efectivo\x1c" "10.00"));
        EXPECT_EQ(1, Printer->Executed());
        // Quiet clears CloseForAnswer, so the printer answers on the new connection. Its memory of
        // the last sequence and answer stays.
        Printer->Quiet();

        if (closeFirst) CloseComFiscal(h);
        Handle = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
        ASSERT_GE(Handle, 0);
        if (!closeFirst) {
            EXPECT_NE(h, Handle);
            CloseComFiscal(h);
        }
        // The listener stays open until this second accept, so the reopened link can connect to
        // the same port.
        fd = platform::SocketAccept(listener, 2000);
        platform::SocketClose(listener);
        ASSERT_GE(fd, 0);
        Thread.reset(new FdPrinter(Printer, fd, platform::SocketRead, platform::SocketWrite,
                                   platform::SocketClose));
        // The repeated frame carries the same sequence as the executed one, so the printer answers
        // from memory and Executed stays 1.
        ASSERT_EQ(KL_OK, RepetirPaqueteFiscal(Handle));
        EXPECT_EQ(1, Printer->Executed());
        std::vector<korvalink::Frame> f = Printer->Frames();
        ASSERT_EQ(2u, f.size());
        EXPECT_EQ(f[0].Raw, f[1].Raw);
        // The link goes on after the repeated byte.
        ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
        // The next command takes the sequence after the repeated one, so the repetition did not
        // advance it.
        EXPECT_EQ(korvalink::NextSeq(f[0].Seq), Printer->Frames().back().Seq);
        EXPECT_EQ(2, Printer->Executed());
        CloseComFiscal(Handle);
        Handle = -1;
        Thread.reset();
    }
}

// A device reached through a link of another name is the same place: the
// frame whose outcome a time-out left unknown is repeated there, byte for
// byte; once a byte went after it, it is not.
TEST_F(LinkTransport, ADevicesPlaceIsItsOneNameAndAByteSentAfterEndsTheRepetition) {
#ifdef _WIN32
    GTEST_SKIP() << "no pseudo-terminal";
#else
    PrinterScript s;
    // The printer never answers, so every try ends in a time-out.
    s.DropFirst = 99;
    platform::Handle master = OpenPty(s);
    // The handle OpenPty opened by the slave's own name is closed; the printer thread keeps
    // serving master.
    CloseComFiscal(Handle);
    char slave[128];
    ASSERT_EQ(0, platform::PtySlaveName(master, slave, sizeof slave));
    std::string alias = ::testing::TempDir() + "korvalink_alias_" + std::to_string(getpid());
    // Removes any link left by an earlier run with the same pid; a failure here is ignored.
    unlink(alias.c_str());
    ASSERT_EQ(0, symlink(slave, alias.c_str()));
    // One try per command keeps each call to a single frame and a single time-out.
    SetCommandRetries(1);
    Handle = OpenDeviceFiscal(alias.c_str(), 0);
    ASSERT_GE(Handle, 0);
    EXPECT_EQ(KL_ERR_TIMEOUT, MandaPaqueteFiscal(Handle, "B\x1c" "Pan\x1c" "1.0"));
    CloseComFiscal(Handle);
    // Opened again under the slave's real name, the device is the same place as the alias, so the
    // unanswered frame can be repeated there.
    Handle = OpenDeviceFiscal(slave, 0);
    ASSERT_GE(Handle, 0);
    EXPECT_EQ(KL_ERR_TIMEOUT, RepetirPaqueteFiscal(Handle));
    std::vector<korvalink::Frame> f = Printer->Frames();
    ASSERT_EQ(2u, f.size());
    EXPECT_EQ(f[0].Raw, f[1].Raw);
    // Sending an ACK byte after the frame ends the right to repeat it.
    EXPECT_EQ(KL_OK, EnviarByte(Handle, 0x06));
    EXPECT_EQ(KL_ERR_NOTHING_SENT, RepetirPaqueteFiscal(Handle));
    SetCommandRetries(3);
    unlink(alias.c_str());
#endif
}

TEST_F(LinkTransport, SilentLineTimesOutAfterEachTry) {
    if (!HavePty) GTEST_SKIP() << "no pseudo-terminal";
    PrinterScript s;
    s.DropFirst = 99;
    OpenPty(s);
    // Two tries of 300 ms each take at least 600 ms, and 400 ms of slack bounds the overhead.
    SetCommandRetries(2);
    long long start = NowMs();
    EXPECT_EQ(KL_ERR_TIMEOUT, MandaPaqueteFiscal(Handle, "*"));
    long long took = Elapsed(start);
    EXPECT_GE(took, 2 * 300);
    EXPECT_LT(took, 2 * 300 + 400);
    SetCommandRetries(3);
}

TEST_F(LinkTransport, ConnectFailures) {
    platform::Handle listener = platform::SocketListen("127.0.0.1", 0);
    ASSERT_GE(listener, 0);
    int port = platform::SocketLocalPort(listener);
    // Closing the listener frees the port, so the connection is refused.
    platform::SocketClose(listener);  // nobody listens there now
    EXPECT_EQ(KL_ERR_CONNECT, OpenTcpFiscal("127.0.0.1", port, 15000, 0));
    // Port 0 and an empty host are rejected as arguments without connecting.
    EXPECT_EQ(KL_ERR_ARGUMENT, OpenTcpFiscal("127.0.0.1", 0, 15000, 0));
    EXPECT_EQ(KL_ERR_ARGUMENT, OpenTcpFiscal("", port, 15000, 0));
}

TEST_F(LinkTransport, ConnectTimeOutIsHonoured) {
    // A listener whose queue is full drops new connection requests unanswered.
    platform::Handle listener = platform::SocketListen("127.0.0.1", 0);
    ASSERT_GE(listener, 0);
    int port = platform::SocketLocalPort(listener);
    std::vector<platform::Handle> queued;
    int last = 0;
    // Connects until one attempt times out, at most 40 times. Each successful connection is kept
    // so that the queue stays full.
    for (int i = 0; i < 40 && last >= 0; ++i) {
        last = platform::SocketConnect("127.0.0.1", port, 200);
        if (last >= 0) queued.push_back(last);
    }
    // If all 40 attempts connected, last is non-negative and the test stops here.
    ASSERT_EQ(platform::SOCKET_CONNECT_TIMEOUT, last);
    long long start = NowMs();
    EXPECT_EQ(KL_ERR_CONNECT, OpenTcpFiscal("127.0.0.1", port, 300, 0));
    long long took = Elapsed(start);
    EXPECT_GE(took, 300);
    // The 300 ms connect timeout bounds the call from both sides.
    EXPECT_LT(took, 1000);
    for (platform::Handle fd : queued) platform::SocketClose(fd);
    platform::SocketClose(listener);
}

TEST(LinkPlatform, WaitsEndOnTime) {
    // With a null address and no client, accept waits the full 100 ms and answers SOCKET_NOBODY.
    platform::Handle listener = platform::SocketListen(nullptr, 0);
    ASSERT_GE(listener, 0);
    long long start = NowMs();
    EXPECT_EQ(platform::SOCKET_NOBODY, platform::SocketAccept(listener, 100));
    EXPECT_GE(Elapsed(start), 100);
    platform::SocketClose(listener);

    platform::Handle pair[2];
    ASSERT_EQ(0, platform::SocketPair(pair));
    unsigned char b[8];
    start = NowMs();
    // A read with nothing to read waits its 80 ms and answers PLATFORM_TIMEOUT.
    EXPECT_EQ(platform::PLATFORM_TIMEOUT, platform::SocketRead(pair[0], b, sizeof b, 80));
    EXPECT_GE(Elapsed(start), 80);
    // SocketWrite answers 0 on success, not a byte count.
    EXPECT_EQ(0, platform::SocketWrite(pair[1], reinterpret_cast<const unsigned char*>("hi"), 2));
    EXPECT_EQ(2, platform::SocketRead(pair[0], b, sizeof b, 1000));
    platform::SocketClose(pair[1]);
    // With the peer closed, reads and writes both answer PLATFORM_GONE, the write without ending
    // the process by a signal.
    EXPECT_EQ(platform::PLATFORM_GONE, platform::SocketRead(pair[0], b, sizeof b, 1000));
    EXPECT_EQ(platform::PLATFORM_GONE,
              platform::SocketWrite(pair[0], reinterpret_cast<const unsigned char*>("x"), 1));
    platform::SocketClose(pair[0]);
}

TEST(LinkPlatform, PtyMasterHangUpAndHeldSlave) {
    for (bool hold : {false, true}) {
        // Without pseudo-terminals the loop is skipped, but the SerialOpen and speed checks after
        // it still run.
        if (!HavePty) break;
        SCOPED_TRACE(hold);
        platform::Handle master = platform::PtyOpen(hold);
        ASSERT_GE(master, 0);
        char name[128];
        ASSERT_EQ(0, platform::PtySlaveName(master, name, sizeof name));
        platform::Handle slave = platform::SerialOpen(name);
        ASSERT_GE(slave, 0);
        EXPECT_EQ(0, platform::SerialWrite(slave, reinterpret_cast<const unsigned char*>("ok"), 2));
        unsigned char b[8];
        EXPECT_EQ(2, platform::PtyRead(master, b, sizeof b, 1000));
        platform::SerialClose(slave);
        // The host went away: without a held slave the master hangs up.
        EXPECT_EQ(hold ? platform::PLATFORM_TIMEOUT : platform::PLATFORM_GONE,
                  platform::PtyRead(master, b, sizeof b, 50));
        platform::PtyClose(master);
    }
    // Opening a missing path or an empty name fails with PLATFORM_ERROR.
    EXPECT_EQ(platform::PLATFORM_ERROR, platform::SerialOpen("/nonexistent"));
    EXPECT_EQ(platform::PLATFORM_ERROR, platform::SerialOpen(""));
    // 14400 is not among the serial speeds the platform accepts, while 1200 is.
    EXPECT_FALSE(platform::SerialKnownSpeed(14400));
    EXPECT_TRUE(platform::SerialKnownSpeed(1200));
}
