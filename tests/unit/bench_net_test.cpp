// The socket layer and the print-server client against a scripted server on
// loopback: connecting, time-outs, keep-alive notices, the STATPRN marker,
// answers longer than the buffer and a server that goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "console/scripted.h"
#include "bench/maintenance.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "bench/ipclient.h"
#include "server/printserver.h"
#include "platform/netsocket.h"
#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simwire.h"
#include "platform/errors.h"
#include "platform/serial.h"
#include "platform/socket.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of wall time during a test cannot skew the timing
// checks.
long MsSince(Clock::time_point t) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

void Pause(int Ms) { std::this_thread::sleep_for(std::chrono::milliseconds(Ms)); }

// A print server played by a script: it accepts one connection and hands it
// to the script, on a thread of its own.
class ScriptedServer {
public:
    typedef std::function<void(ScriptedServer&)> Script;

    // Port 0 lets the system choose a free loopback port, which is read back into Port before the
    // thread starts. A client can therefore connect right after construction: the listen queue
    // holds the connection until the thread accepts it, with a limit of 5000 ms. If that accept
    // fails, the script never runs.
    explicit ScriptedServer(Script S) {
        Listener = platform::SocketListen("127.0.0.1", 0);
        Port = platform::SocketLocalPort(Listener);
        Runner = std::thread([this, S] {
            Peer = platform::SocketAccept(Listener, 5000);
            if (Peer >= 0) S(*this);
        });
    }
    // The join comes first so the script finishes with the peer before the sockets are closed.
    ~ScriptedServer() {
        Runner.join();
        platform::SocketClose(Peer);
        platform::SocketClose(Listener);
    }
    // The next request as one read (empty when none came).
    std::string Request(int Ms = 3000) {
        unsigned char Buffer[2048];
        int n = platform::SocketRead(Peer, Buffer, sizeof Buffer, Ms);
        std::string r = n > 0 ? std::string(reinterpret_cast<char*>(Buffer), n) : "";
        Requests.push_back(r);
        return r;
    }
    // The text goes out as given, with no length, terminator or NUL added.
    void Say(const std::string& Text) {
        platform::SocketWrite(Peer, reinterpret_cast<const unsigned char*>(Text.data()),
                              Text.size());
    }
    // Closing the peer lets the client see the connection end. Peer becomes -1 afterwards.
    void Hangup() {
        platform::SocketClose(Peer);
        Peer = -1;
    }

    platform::Handle Listener = -1;
    int Port = 0;
    int Peer = -1;
    std::vector<std::string> Requests;

private:
    std::thread Runner;
};

// Every client test gets a scripted console and a network limit of 15000 ms. SetNetTimeout hands
// back the previous limit, which TearDown puts back after closing any connection the test left
// open.
class NetClient : public ::testing::Test {
protected:
    void SetUp() override {
        Console::Scripted::Begin();
        SavedTimeout = SetNetTimeout(15000);
    }
    void TearDown() override {
        CloseConnection();
        SetNetTimeout(SavedTimeout);
        Console::Scripted::End();
    }
    std::string Screen() { return Console::Scripted::Output(); }
    long SavedTimeout = 15000;
};

// The field separator, byte 0x1C, between the fields of a frame or an answer.
const std::string FS = "\x1c";
// A well-formed answer: two four-character status words and a third field, joined by FS. Later
// tests use it to recognise an answer.
const std::string StatusAnswer = "0000" + FS + "0600" + FS + "00000000";

// ---- socket layer ---------------------------------------------------------

TEST(SocketLayer, WaitsEndAsTheirLimitsSay) {
    platform::Handle Listener = platform::SocketListen("127.0.0.1", 0);
    ASSERT_GE(Listener, 0);
    int s = SockStream(0);
    ASSERT_GE(s, 0);
    ASSERT_EQ(SockConnect(s, 0x7F000001, platform::SocketLocalPort(Listener), 2000), 0);
    platform::Handle Peer = platform::SocketAccept(Listener, 2000);
    ASSERT_GE(Peer, 0);

    // -1 does not wait at all; a writable socket is ready at once.
    EXPECT_EQ(DoTimeout(s, -1, 2), 1);
    // A freshly connected socket with nothing pending gives 0 here, within its 1000 ms limit.
    EXPECT_EQ(DoTimeout(s, 1000, 1), 0);
    // Nothing to read: the limit, 300 ms, and not much more.
    Clock::time_point t = Clock::now();
    // The peer has sent nothing, so a wait of kind 2 can only end when its limit runs out.
    EXPECT_EQ(DoTimeout(s, 300, 2), SOCK_ERR_TIMEOUT);
    EXPECT_GE(MsSince(t), 290);
    EXPECT_LT(MsSince(t), 1000);
    // A wait that cannot be made fails at once instead of hanging.
    EXPECT_EQ(DoTimeout(s, 0, 7), SOCK_ERR_WAIT);
    EXPECT_EQ(DoTimeout(static_cast<uSOCKET>(-1), 0, 2), SOCK_ERR_WAIT);

    // -1 sends without waiting; the peer gets the bytes.
    EXPECT_EQ(SockSend(s, "abc", 3, -1), 3);
    unsigned char Got[8];
    EXPECT_EQ(platform::SocketRead(Peer, Got, sizeof Got, 1000), 3);

    // A closed connection is readable: -108 at once, not after the limit.
    platform::SocketClose(Peer);
    char Buffer[16];
    t = Clock::now();
    // The limit of 5000 ms is far above the 1000 ms bound checked below, so returning at once is
    // what passes.
    EXPECT_EQ(SockReceive(s, Buffer, sizeof Buffer, 5000), SOCK_ERR_CONNECT);
    EXPECT_LT(MsSince(t), 1000);
    EXPECT_EQ(SockClose(s), 0);
    platform::SocketClose(Listener);
}

TEST(SocketLayer, RefusedConnectionPrintsThePendingError) {
    // A port that was just free: nobody listens there.
    platform::Handle Listener = platform::SocketListen("127.0.0.1", 0);
    int Port = platform::SocketLocalPort(Listener);
    platform::SocketClose(Listener);
    int s = SockStream(0);
    ASSERT_GE(s, 0);
    // SockConnect prints its error on standard output. Capturing it keeps that text out of the
    // test log and lets it be checked.
    testing::internal::CaptureStdout();
    int Rc = SockConnect(s, 0x7F000001, static_cast<uPORT>(Port), 2000);
    std::string Printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Rc, SOCK_ERR_CONNECT);
    // With nothing printed, only the return code is checked.
    if (!Printed.empty()) {
        EXPECT_EQ(Printed.rfind("Socket Error ", 0), 0u) << Printed;
        // The number is followed by the system's words for it.
        int Code = std::atoi(Printed.c_str() + std::strlen("Socket Error "));
        EXPECT_NE(Printed.find("(" + platform::SystemErrorWords(Code) + ")"), std::string::npos)
            << Printed;
    }
    SockClose(s);
}

TEST(SocketLayer, ConnectionNobodyAnswersEndsAtTheLimit) {
    // A listener that never accepts: once its queue is full the system
    // drops further connection requests without a word.
    int l = SockStream(0);
    ASSERT_GE(l, 0);
    ASSERT_EQ(SockListen(l), 0);
    uPORT Port = static_cast<uPORT>(platform::SocketLocalPort(l));
    std::vector<int> Opened;
    int Rc = 0;
    long Took = 0;
    // Up to 32 connections, each with a 300 ms limit, are tried until one times out. Took holds
    // the time of the last attempt, which is the timed-out one when the loop ends that way.
    for (int i = 0; i < 32 && Rc != SOCK_ERR_TIMEOUT; i++) {
        int s = SockStream(0);
        ASSERT_GE(s, 0);
        Opened.push_back(s);
        Clock::time_point t = Clock::now();
        Rc = SockConnect(s, 0x7F000001, Port, 300);
        Took = MsSince(t);
    }
    for (int s : Opened) SockClose(s);
    SockClose(l);
    // If none of the 32 attempts timed out, there is no waiting connection to measure.
    if (Rc != SOCK_ERR_TIMEOUT) GTEST_SKIP() << "this system never let a connection wait";
    EXPECT_GE(Took, 290);
    EXPECT_LT(Took, 1500);
}

TEST(SocketLayer, ListenAcceptAndAddresses) {
    int l = SockStream(0);
    ASSERT_GE(l, 0);
    ASSERT_EQ(SockListen(l), 0);
    int Port = platform::SocketLocalPort(l);
    // Address starts at a nonzero value, so the later check shows SockAccept wrote it. The first
    // accept below, with no client, must time out after 200 ms.
    INADDR Address = 1;
    uPORT From = 0;
    EXPECT_EQ(SockAccept(l, &Address, &From, 200), SOCK_ERR_TIMEOUT);

    platform::Handle c = platform::SocketConnect("127.0.0.1", Port, 2000);
    ASSERT_GE(c, 0);
    int a = SockAccept(l, &Address, &From, 2000);
    ASSERT_GE(a, 0);
    // Addresses come back in host order.
    EXPECT_EQ(Address, 0x7F000001ul);
    EXPECT_NE(From, 0);
    EXPECT_STREQ(GetIPAsc(Address), "127.0.0.1");
    // Each byte of 0xC0A8640A becomes one dotted field: C0 is 192, A8 is 168, 64 is 100 and 0A is
    // 10.
    EXPECT_STREQ(GetIPAsc(0xC0A8640Aul), "192.168.100.10");
    SockClose(a);
    platform::SocketClose(c);
    SockClose(l);

    INADDR Resolved = 0;
    // A dotted address needs no lookup: 0x0A010203 is 10.1.2.3.
    EXPECT_EQ(GetHostAddress("10.1.2.3", &Resolved), 0);
    EXPECT_EQ(Resolved, 0x0A010203ul);
    EXPECT_EQ(GetHostAddress("localhost", &Resolved), 0);
    // Only the top byte is checked, so any 127.x.y.z address for localhost passes.
    EXPECT_EQ(Resolved >> 24, 127ul);
    EXPECT_EQ(GetHostAddress("no-existe.invalid", &Resolved), -1);
    // An empty host name fails the same way an unknown one does.
    EXPECT_EQ(GetHostAddress("", &Resolved), -1);
}

// ---- opening ------------------------------------------------------------------

TEST_F(NetClient, OpeningFailuresSayWhy) {
    struct Case {
        int Port;
        const char* Host;
        int Rc;
        const char* Shown;
    } Cases[] = {
        {0, "127.0.0.1", -13, "Error en número de puerto o nombre de Host\n"},
        {20000, "", -13, "Error en número de puerto o nombre de Host\n"},
        {20000, "no-existe.invalid", -13,
         "No se encontro el Host no-existe.invalid en el archivo hosts\n"},
    };
    // Port 0 and an empty host are both rejected with -13 and the same message. An unknown host
    // also gives -13, but with its own message naming the host. In every case fdsock must stay -1
    // afterwards.
    for (const Case& c : Cases) {
        Console::Scripted::Clear();
        EXPECT_EQ(OpenConnection(c.Port, c.Host), c.Rc) << c.Host;
        EXPECT_EQ(Screen(), c.Shown);
        EXPECT_EQ(fdsock, -1) << "no socket is left behind";
    }

    platform::Handle Listener = platform::SocketListen("127.0.0.1", 0);
    int Port = platform::SocketLocalPort(Listener);
    platform::SocketClose(Listener);
    Console::Scripted::Clear();
    // Standard output is captured to swallow the socket layer's own error print. The console
    // checked below shows the attempt first and then the failure, with -14.
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenConnection(Port, "127.0.0.1"), -14);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Screen(), "Conectando a 127.0.0.1:" + std::to_string(Port) +
                            "\nError conectando al servidor\n");
    EXPECT_EQ(fdsock, -1);
}

TEST_F(NetClient, PortIsTakenAsSixteenBits) {
    Console::Scripted::Clear();
    testing::internal::CaptureStdout();
    // The port is cut to sixteen bits: 70000 minus 65536 is 4464, the port the message shows.
    OpenConnection(70000, "127.0.0.1");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Screen().rfind("Conectando a 127.0.0.1:4464\n", 0), 0u) << Screen();
}

// ---- exchanges ---------------------------------------------------------------

TEST_F(NetClient, NoticesThenTheAnswer) {
    // The two notices arrive in separate writes, 80 ms apart, and the answer follows in its own
    // write.
    ScriptedServer Server([](ScriptedServer& S) {
        S.Request();
        S.Say("DC2");
        Pause(80);
        S.Say("DC4");
        Pause(80);
        S.Say(StatusAnswer);
    });
    ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
    Console::Scripted::Clear();
    char Answer[1024];
    EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
    EXPECT_EQ(Answer, StatusAnswer);
    // Each notice is echoed followed by a space, and a single newline ends the line once the
    // answer comes.
    EXPECT_EQ(Screen(), "DC2 DC4 \n");
}

TEST_F(NetClient, RequestIsTheFrameAndAnswersPassUnchanged) {
    const std::string Marked = StatusAnswer + FS + "~STATPRN~";
    const std::string Frame = "@" + FS + "B" + FS + "T";
    std::vector<std::string> Got;
    {
        ScriptedServer Server([&](ScriptedServer& S) {
            Got.push_back(S.Request());
            // An answer carrying the STATPRN marker is handed back whole. The client does not
            // strip the marker.
            S.Say(Marked);
            Got.push_back(S.Request());
            S.Say(StatusAnswer);
        });
        ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
        Console::Scripted::Clear();
        char Answer[1024];
        EXPECT_EQ(SendPrinterCommand(Frame.c_str(), Answer, sizeof Answer), 0);
        EXPECT_EQ(Answer, Marked);
        EXPECT_EQ(SendPrinterCommand("\xA1", Answer, sizeof Answer), 0);
        EXPECT_EQ(Answer, StatusAnswer);
        EXPECT_EQ(Screen(), "") << "no notice, no newline";
    }
    // Nothing added: no length, terminator or NUL.
    ASSERT_EQ(Got.size(), 2u);
    EXPECT_EQ(Got[0], Frame);
    EXPECT_EQ(Got[1], "\xA1");
}

TEST_F(NetClient, AnswersLongerThanTheBuffer) {
    // StatusAnswer padded to 1023 characters, which fills the 1024-byte buffer exactly once the
    // NUL is counted. Long is more than 1500 characters and cannot fit.
    const std::string Exact = StatusAnswer + std::string(1023 - StatusAnswer.size(), 'x');
    const std::string Long = StatusAnswer + std::string(1500, 'y');
    ScriptedServer Server([&](ScriptedServer& S) {
        S.Request();
        S.Say(Exact);
        S.Request();
        S.Say(Long);
        S.Request();
        S.Say(StatusAnswer);
    });
    ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
    char Answer[1024];
    ASSERT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
    EXPECT_EQ(Answer, Exact);
    ASSERT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
    // The long answer is cut to 1023 characters plus the NUL.
    EXPECT_EQ(std::strlen(Answer), 1023u);
    EXPECT_EQ(std::string(Answer), Long.substr(0, 1023));
    // The tail of the long answer is not taken for the next command's.
    Pause(50);
    ASSERT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
    EXPECT_EQ(Answer, StatusAnswer);
}

TEST_F(NetClient, NoticeJoinedToTheAnswer) {
    // Notice words in front of an answer are split off it; other text with
    // those letters is a notice, unless it begins as an answer does (status
    // word and separator): then the letters are the answer's own.
    const std::string Odd = "DC24";
    const std::string Header = StatusAnswer + FS + "ADC2 DC4 S.A.";
    ScriptedServer Server([&](ScriptedServer& S) {
        S.Request();
        // Notices and the answer come in one write. They must be split, with the notices echoed as
        // if they had come apart.
        S.Say("DC2DC4" + StatusAnswer);
        S.Request();
        S.Say(Odd);
        Pause(80);
        S.Say(StatusAnswer);
        S.Request();
        S.Say(Header);
    });
    ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
    Console::Scripted::Clear();
    char Answer[1024];
    EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
    EXPECT_EQ(Answer, StatusAnswer);
    // Only the notice words reach the screen, each followed by a space, then a newline.
    EXPECT_EQ(Screen(), "DC2 DC4 \n");
    Console::Scripted::Clear();
    EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
    EXPECT_EQ(Answer, StatusAnswer);
    // "DC24" does not begin with a status word and FS, so the whole text is shown as a notice.
    EXPECT_EQ(Screen(), Odd + " \n");
    Console::Scripted::Clear();
    // A shorter limit for the last exchange, so a failure there does not sit out the full 15000
    // ms.
    SetNetTimeout(2000);
    EXPECT_EQ(SendPrinterCommand("]", Answer, sizeof Answer), 0);
    EXPECT_EQ(Answer, Header);
    // Header begins as an answer does, so its "DC2 DC4" is part of the answer and nothing is
    // shown.
    EXPECT_EQ(Screen(), "");
}

TEST_F(NetClient, ServerThatHangsUpOrFallsSilent) {
    {
        ScriptedServer Server([](ScriptedServer& S) {
            S.Request();
            S.Hangup();
        });
        ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
        Console::Scripted::Clear();
        char Answer[1024];
        // When the server hangs up after the request, the result is -16.
        EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), -16);
        EXPECT_EQ(Screen(), "") << "the caller words this failure";
        CloseConnection();
    }
    {
        SetNetTimeout(400);
        ScriptedServer Server([](ScriptedServer& S) {
            S.Request();
            Pause(800);
        });
        ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
        Console::Scripted::Clear();
        char Answer[1024];
        Clock::time_point t = Clock::now();
        // The server is silent for 800 ms against a 400 ms limit, so the wait ends at the limit
        // with -17. The message on screen shows the socket result -101 and errno.
        EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), -17);
        EXPECT_GE(MsSince(t), 390);
        EXPECT_EQ(Screen().rfind("Error esperando la respuesta (Rc = -101), errno ", 0), 0u)
            << Screen();
        CloseConnection();
    }
    // Each notice gives the printer a new limit.
    {
        SetNetTimeout(400);
        ScriptedServer Server([](ScriptedServer& S) {
            S.Request();
            // Four notices come 250 ms apart and the answer 250 ms after the last one. Each gap is
            // under the 400 ms limit, but the total of 1250 ms is far over it, so the exchange
            // succeeds only if each notice restarts the limit.
            for (int i = 0; i < 4; i++) {
                Pause(250);
                S.Say("DC2");
            }
            Pause(250);
            S.Say(StatusAnswer);
        });
        ASSERT_EQ(OpenConnection(Server.Port, "127.0.0.1"), 0);
        char Answer[1024];
        EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), 0);
        EXPECT_EQ(Answer, StatusAnswer);
    }
}

TEST_F(NetClient, SendingWithoutAConnection) {
    char Answer[1024];
    // Sending with no connection gives -15 and prints a message.
    EXPECT_EQ(SendPrinterCommand("*", Answer, sizeof Answer), -15);
    EXPECT_EQ(Screen(), "Error enviando el comando\n");
    EXPECT_EQ(CloseConnection(), -1) << "closing twice closes nothing else";
}

// ---- the print server, in process ----------------------------------------------

TEST(PrintServerOptionsTest, ListeningAddressAndMistakes) {
    // A device as this system names one (/dev/ttyS0, \\.\COM1).
    char Device[32];
    // The name this system gives serial port 1. It is used below as a device path the parser must
    // accept.
    ASSERT_EQ(platform::SerialPortName(1, Device, sizeof Device), 0);
    // "COM3" is serial port 3 where the system spells ports so (Windows).
    bool ComNames = platform::SerialPortNumber("COM3") == 3;
    struct Case {
        std::vector<const char*> Args;
        int Parsed;
        const char* Addr;
        int Port;
    } Cases[] = {
        {{"-p", "sim"}, 0, "127.0.0.1", 20000},
        {{"-p", "3", "-l", "20001"}, 0, "127.0.0.1", 20001},
        {{"-p", Device, "-l", "0.0.0.0:20000"}, 0, "0.0.0.0", 20000},
        {{"-p", "192.168.0.20", "-r", "9100", "-l", "servidor"}, 0, "servidor", 20000},
        {{"-p", "sim", "-l", ":0"}, 0, "127.0.0.1", 0},
        {{"-p", "COM3"}, ComNames ? 0 : 1, ComNames ? "127.0.0.1" : "", ComNames ? 20000 : 0},
        {{"-p", "sim", "-l", "host:puerto"}, 1, "", 0},
        {{"-p", "sim", "-b"}, 1, "", 0},
        {{"-n", "-z"}, 1, "", 0},
    };
    for (const Case& c : Cases) {
        std::vector<char*> argv = {const_cast<char*>("korva-server")};
        for (const char* a : c.Args) argv.push_back(const_cast<char*>(a));
        PrintServerOptions O;
        // The parser's complaints go to stderr. They are captured and dropped so the test log
        // stays readable.
        testing::internal::CaptureStderr();
        int Parsed = ParsePrintServerOptions(static_cast<int>(argv.size()), argv.data(), O);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Parsed, c.Parsed) << c.Args.back();
        // A rejected line leaves nothing to compare.
        if (Parsed != 0) continue;
        EXPECT_EQ(O.ListenAddr, c.Addr);
        EXPECT_EQ(O.ListenPort, c.Port);
    }
}

// -p ADDR:PORT names a converter and its port, as in korva; the other
// printer texts are kept as typed.
TEST(PrintServerOptionsTest, ConverterAddressWithItsPort) {
    // "COM5" names serial port 5 where the system spells ports so (Windows).
    int ComName = platform::SerialPortNumber("com5") == 5 ? 0 : 1;
    struct Case {
        std::vector<const char*> Args;
        int Parsed;
        const char* Printer;
        int Port;
    } Cases[] = {
        {{"-p", "127.0.0.1:9100"}, 0, "127.0.0.1", 9100},
        {{"-p", "127.0.0.1:9100", "-r", "1"}, 0, "127.0.0.1", 9100},
        {{"-p", "192.168.0.20", "-r", "9100"}, 0, "192.168.0.20", 9100},
        {{"-p", "sim:kal"}, 0, "sim:kal", 20000},
        {{"-p", "5"}, 0, "5", 20000},
        {{"-p", "com5"}, ComName, "com5", 20000},
        {{"-p", "127.0.0.1:0"}, 1, "", 0},
        {{"-p", "127.0.0.1:70000"}, 1, "", 0},
    };
    for (const Case& c : Cases) {
        std::vector<char*> argv = {const_cast<char*>("korva-server")};
        for (const char* a : c.Args) argv.push_back(const_cast<char*>(a));
        PrintServerOptions O;
        testing::internal::CaptureStderr();
        int Parsed = ParsePrintServerOptions(static_cast<int>(argv.size()), argv.data(), O);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Parsed, c.Parsed) << c.Args[1];
        if (Parsed != 0) continue;
        EXPECT_EQ(O.Printer, c.Printer);
        EXPECT_EQ(O.ConverterPort, c.Port) << c.Args[1];
    }
}

// korva-server's loop on a thread of its own, in front of a simulated
// printer the test can bring faults on.
class RelayTest : public NetClient {
protected:
    // The simulated "kal" printer is opened here, and Wire lets each test bring faults on it. The
    // server loop runs on its own thread until Stop is set. Its stderr is captured on that thread
    // into Log. The client connects only after the listener exists, so the connection waits in the
    // queue until the loop accepts it.
    void SetUp() override {
        NetClient::SetUp();
        Options.Printer = "sim:kal";
        Options.NewProtocol = true;
        Printer = OpenSimFiscalWire("kal", &Wire);
        ASSERT_GE(Printer, 0);
        ProtocolMode(255);
        Listener = platform::SocketListen("127.0.0.1", 0);
        Port = platform::SocketLocalPort(Listener);
        Runner = std::thread([this] {
            testing::internal::CaptureStderr();
            RunPrintServer(Options, Listener, Printer, &Stop);
            Log = testing::internal::GetCapturedStderr();
        });
        ASSERT_EQ(OpenConnection(Port, "127.0.0.1"), 0);
        Console::Scripted::Clear();
    }
    // The client closes first, then Stop is set and the thread joined, and only then is the
    // listener closed under it. ProtocolMode goes back to 0 for the next test.
    void TearDown() override {
        CloseConnection();
        Stop = 1;
        Runner.join();
        platform::SocketClose(Listener);
        ProtocolMode(0);
        NetClient::TearDown();
    }
    // A failed exchange comes back as "rc N", so comparisons show the result code instead of an
    // empty or stale buffer.
    std::string Send(const std::string& Frame) {
        char Answer[1024];
        int Rc = SendPrinterCommand(Frame.c_str(), Answer, sizeof Answer);
        return Rc == 0 ? std::string(Answer) : "rc " + std::to_string(Rc);
    }

    PrintServerOptions Options;
    korvasim::Wire* Wire = nullptr;
    int Printer = -1;
    platform::Handle Listener = -1;
    int Port = 0;
    // Written by the test thread and read by the server loop between its steps.
    volatile std::sig_atomic_t Stop = 0;
    std::thread Runner;
    std::string Log;
};

TEST_F(RelayTest, BusyPrinterNoticesArriveApartFromTheAnswer) {
    // The printer stays busy for 700 ms. The client must see notices on the screen and still get
    // an answer that starts with the status words.
    Wire->Busy(700);
    std::string Answer = Send("*");
    EXPECT_EQ(Answer.rfind("0000" + FS + "0200" + FS, 0), 0u) << Answer;
    std::string Shown = Screen();
    EXPECT_NE(Shown.find("DC"), std::string::npos) << Shown;
    // The notice line is ended with a newline once the answer arrives.
    EXPECT_EQ(Shown.back(), '\n') << Shown;
}

TEST_F(RelayTest, StatprnMarkerUntilThePaperIsBack) {
    Wire->SetPaperOut(true);
    const std::string Marker = FS + "~STATPRN~";
    // With the paper out, the answer to this command ends with FS and the marker.
    std::string Answer = Send("9" + FS + "X");
    ASSERT_GE(Answer.size(), Marker.size()) << Answer;
    EXPECT_EQ(Answer.substr(Answer.size() - Marker.size()), Marker);
    // The status request keeps carrying the marker while the paper is still out.
    Answer = Send("\xA1");
    EXPECT_NE(Answer.find(Marker), std::string::npos) << Answer;
    Wire->SetPaperOut(false);
    // Once the paper is back, the marker is gone and the answer starts with the status word 0000.
    Answer = Send("\xA1");
    EXPECT_EQ(Answer.find("~STATPRN~"), std::string::npos) << Answer;
    EXPECT_EQ(Answer.rfind("0000" + FS, 0), 0u) << Answer;
}

TEST_F(RelayTest, LostPrinterClosesTheClientAndIsOpenedAgain) {
    Wire->Disconnect();
    Wire = nullptr;  // the server closes that link and the printer with it
    // The server closes this client when the printer is lost, so the client sees -16.
    EXPECT_EQ(Send("9" + FS + "X"), "rc -16");
    EXPECT_EQ(Screen(), "") << "the bench words this failure itself";
    CloseConnection();
    // A new connection gets a real answer, so the server has opened the printer again.
    ASSERT_EQ(OpenConnection(Port, "127.0.0.1"), 0);
    std::string Answer = Send("*");
    EXPECT_EQ(Answer.rfind("0000" + FS, 0), 0u) << Answer;
}

// A query changes nothing: on the link opened again it is simply asked
// again, and its client gets the printer's answer.
TEST_F(RelayTest, QueryOnALostPrinterIsAskedAgain) {
    Wire->Disconnect();
    Wire = nullptr;
    // No reconnection is needed here: the same client's query is asked again on the reopened link
    // and gets its answer.
    std::string Answer = Send("*");
    EXPECT_EQ(Answer.rfind("0000" + FS, 0), 0u) << Answer;
}

}  // namespace
