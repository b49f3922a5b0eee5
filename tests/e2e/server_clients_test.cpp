// korva-server against clients that leave, half-close, stop reading or wait
// through silent exchanges, and a printer whose answers get lost: raw socket
// clients against the real korva-server in front of the real korva-sim (on a
// pseudo-terminal, or on TCP where the link must be cut). What counts is what
// the printer did: the ticket's items and total, read back from it.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"
#include "pty_harness.h"
#include "raw_client.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Server = Bin + "/korva-server";
const std::string Sim = Bin + "/korva-sim";
const std::string FS = "\x1c";

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A program whose first output line is where to reach it.
struct Served {
    explicit Served(const std::vector<std::string>& Args) : p(new PtyProcess(Args)) {
        if (!p->WaitFor("\n", 5000)) return;
        std::string s = StripAnsi(p->Output());
        First = s.substr(0, s.find_first_of("\r\n"));
    }
    std::string Port() const { return First.substr(First.find_last_of(':') + 1); }
    std::unique_ptr<PtyProcess> p;
    std::string First;
};

// korva-sim (on a pty, or on TCP with Tcp) behind a korva-server that logs
// every request.
struct Shop {
    explicit Shop(const std::vector<std::string>& SimArgs, bool Tcp = false,
                  const std::vector<std::string>& ServerArgs = {}) {
        std::vector<std::string> Args = {Sim, "-m", "kal", Tcp ? "--tcp" : "--pty"};
        if (Tcp) Args.push_back("0");
        Args.insert(Args.end(), SimArgs.begin(), SimArgs.end());
        Printer.reset(new Served(Args));
        std::string Where = Tcp ? "127.0.0.1:" + Printer->Port() : Printer->First;
        std::vector<std::string> Args2 = {Server, "-p", Where, "-m", "kal", "-l", "127.0.0.1:0", "-v"};
        Args2.insert(Args2.end(), ServerArgs.begin(), ServerArgs.end());
        Srv.reset(new Served(Args2));
    }
    std::string Port() const { return Srv->Port(); }
    bool Order(const std::string& Text) {
        Printer->p->Send(Text + "\n");
        return Printer->p->WaitFor("korva-sim: " + Text.substr(0, Text.find(' ')), 3000);
    }
    std::string Log() const { return StripAnsi(Srv->p->Output()); }
    bool LogShows(const std::string& Text, int Ms = 8000) { return Srv->p->WaitFor(Text, Ms); }
    std::unique_ptr<Served> Printer, Srv;
};

// One answer's fields after the two status words.
std::vector<std::string> Fields(const std::string& Answer) {
    std::vector<std::string> f(1);
    for (char c : Answer) {
        if (c == '\x1c') f.emplace_back();
        else f.back() += c;
    }
    f.erase(f.begin(), f.begin() + (f.size() >= 2 ? 2 : f.size()));
    return f;
}

const char Item1[] = "B|Uno|1.0|1.00|21.00|M|0.0|1|T";
const char Item2[] = "B|Dos|1.0|2.00|21.00|M|0.0|1|T";
const char Item100[] = "B|Cien|1.0|100.00|21.00|M|0.0|1|T";

// A ticket opened with one item by client A; the subtotal it reads back.
bool OpenTicket(RawClient& A) {
    return A.SendFields("@|B|T") && BeginsAsAnswer(A.Answer()) && A.SendFields(Item1) &&
           BeginsAsAnswer(A.Answer());
}

std::string Subtotal(RawClient& A) {
    if (!A.SendFields("C|P|x|0")) return "";
    std::vector<std::string> f = Fields(A.Answer());
    return f.size() >= 2 ? std::to_string(std::atol(f[0].c_str())) + " " + f[1] : "";
}

// A client sends an item and closes while the exchange in course is silent
// (a busy printer that says nothing, an answer lost and waited for, a busy
// printer's slow keep-alive): the item must never reach the printer.
TEST(ServerClients, RequestOfAClientThatClosedMeanwhileNeverRuns) {
    struct Case {
        std::vector<std::string> SimArgs;
        const char* Fault;
    } Cases[] = {
        {{"--keepalive", "60000"}, "ocupado 3000"},
        {{}, "perder 1"},
        {{"--keepalive", "1000"}, "ocupado 3000"},
    };
    for (const Case& c : Cases) {
        Shop S(c.SimArgs);
        RawClient A(S.Port()), B(S.Port());
        ASSERT_TRUE(OpenTicket(A)) << c.Fault << S.Log();
        ASSERT_TRUE(S.Order(c.Fault));
        ASSERT_TRUE(A.SendFields(Item2));
        ASSERT_TRUE(S.LogShows("comando   [B<FS>Dos"));
        ASSERT_TRUE(B.SendFields(Item100));
        B.Close();
        EXPECT_TRUE(BeginsAsAnswer(A.Answer())) << c.Fault;
        EXPECT_TRUE(S.LogShows("pedido descartado sin enviar [B<FS>Cien")) << c.Fault << S.Log();
        EXPECT_EQ(Subtotal(A), "2 3.00") << c.Fault << S.Log();
        EXPECT_EQ(S.Log().find("comando   [B<FS>Cien"), std::string::npos) << S.Log();
    }
}

// A client that shuts down only its sending side after its request still
// waits for the answer: it is served, whether the printer is free or busy.
TEST(ServerClients, HalfClosedClientIsServedWhetherThePrinterIsFreeOrBusy) {
    for (bool Busy : {false, true}) {
        Shop S({"--keepalive", "1000"});
        RawClient A(S.Port()), B(S.Port());
        ASSERT_TRUE(OpenTicket(A)) << S.Log();
        if (Busy) {
            ASSERT_TRUE(S.Order("ocupado 2000"));
            ASSERT_TRUE(A.SendFields(Item2));
            ASSERT_TRUE(S.LogShows("comando   [B<FS>Dos"));
        }
        ASSERT_TRUE(B.SendFields(Item100));
        B.HalfClose();
        std::string Answer = B.Answer();
        EXPECT_TRUE(BeginsAsAnswer(Answer)) << Busy << " [" << Answer << "] " << S.Log();
        EXPECT_EQ(B.Message(2000), "") << "closed once answered";
        if (Busy) {
            EXPECT_TRUE(BeginsAsAnswer(A.Answer()));
        }
        EXPECT_EQ(Subtotal(A), Busy ? "3 103.00" : "2 101.00") << S.Log();
    }
}

// An answer lost on every try, or the link to the printer cut amid the
// command: the server repeats the same frame (on a link opened again) and
// its client gets the real answer; the item is sold once.
TEST(ServerClients, UnknownOutcomeIsResolvedByTheServer) {
    struct Case {
        bool Tcp;
        const char* Before;  // order before the item
        const char* Amid;    // order once the item is with the printer
    } Cases[] = {
        {false, "perder 3", nullptr},
        {false, "corromper 3", nullptr},
        {true, "ocupado 1500", "desconectar"},
    };
    for (const Case& c : Cases) {
        Shop S({}, c.Tcp);
        RawClient A(S.Port());
        ASSERT_TRUE(OpenTicket(A)) << S.Log();
        ASSERT_TRUE(S.Order(c.Before));
        ASSERT_TRUE(A.SendFields(Item2));
        if (c.Amid != nullptr) {
            ASSERT_TRUE(S.LogShows("comando   [B<FS>Dos"));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ASSERT_TRUE(S.Order(c.Amid));
        }
        std::string Answer = A.Answer(30000);
        EXPECT_TRUE(BeginsAsAnswer(Answer)) << c.Before << " [" << Answer << "] " << S.Log();
        EXPECT_TRUE(S.LogShows("resultado desconocido del comando [B<FS>Dos")) << S.Log();
        EXPECT_TRUE(S.LogShows("el impresor respondio a la trama repetida")) << S.Log();
        EXPECT_EQ(Subtotal(A), "2 3.00") << c.Before << S.Log();
    }
}

// A printer that stays unreachable: the client's connection is closed, and
// the log says the command may or may not have run.
TEST(ServerClients, UnreachablePrinterEndsAsAnUnknownOutcomeInTheLog) {
    Shop S({});
    RawClient A(S.Port());
    ASSERT_TRUE(OpenTicket(A)) << S.Log();
    ASSERT_TRUE(S.Order("perder 1000"));
    ASSERT_TRUE(A.SendFields(Item2));
    long long Start = NowMs();
    EXPECT_EQ(A.Answer(30000), "") << "closed, no answer";
    EXPECT_LT(NowMs() - Start, 28000);
    EXPECT_GE(A.NoticeAt.size(), 5u) << "told all along that the printer is busy";
    EXPECT_TRUE(S.LogShows("resultado desconocido: el comando [B<FS>Dos")) << S.Log();
}

// Clients in line, and the one served, hear from the server every 3 s even
// while the printer says nothing for long.
TEST(ServerClients, WaitingClientsHearFromTheServerEveryThreeSeconds) {
    Shop S({"--keepalive", "60000"});
    RawClient A(S.Port()), B(S.Port());
    ASSERT_TRUE(S.Order("ocupado 10000"));
    long long Start = NowMs();
    ASSERT_TRUE(A.SendFields("*"));
    ASSERT_TRUE(S.LogShows("comando   [*]"));
    ASSERT_TRUE(B.SendFields("*"));
    // Both read at once, so that each notice is timed as it comes.
    std::string AnswerB;
    std::thread ReadB([&] { AnswerB = B.Answer(); });
    EXPECT_TRUE(BeginsAsAnswer(A.Answer()));
    ReadB.join();
    EXPECT_TRUE(BeginsAsAnswer(AnswerB));
    for (RawClient* c : {&A, &B}) {
        ASSERT_GE(c->NoticeAt.size(), 3u);
        long long Last = Start;
        for (long long t : c->NoticeAt) {
            EXPECT_LE(t - Last, 3600) << (c == &A ? "served" : "in line") << S.Log();
            Last = t;
        }
    }
}

// A client that sends requests and never reads its answers is disconnected
// once they lie untaken, and the log says why. Its receive buffer is kept
// small, as a busy machine's would be, so that its window closes soon.
TEST(ServerClients, ClientThatDoesNotReadIsDisconnected) {
    Served Srv({Server, "-p", "sim:kal", "-l", "127.0.0.1:0"});
    int Deaf = ::socket(AF_INET, SOCK_STREAM, 0);
    int Small = 4096;
    ::setsockopt(Deaf, SOL_SOCKET, SO_RCVBUF, &Small, sizeof Small);
    struct sockaddr_in To = {};
    To.sin_family = AF_INET;
    To.sin_port = htons(static_cast<uint16_t>(std::stoi(Srv.Port())));
    To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(Deaf, reinterpret_cast<sockaddr*>(&To), sizeof To), 0);
    long long Start = NowMs();
    while (NowMs() < Start + 30000 && ::send(Deaf, "*", 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1 &&
           !Srv.p->WaitFor("no lee las respuestas", 0))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(Srv.p->WaitFor("desconectado: no lee las respuestas", 15000))
        << StripAnsi(Srv.p->Output());
    ::close(Deaf);
    // The place is free for others.
    RawClient Next(Srv.Port());
    ASSERT_TRUE(Next.SendFields("*"));
    EXPECT_TRUE(BeginsAsAnswer(Next.Answer()));
}

// A request written in two sends, by a client with Nagle's algorithm on
// (its second piece waits for the first one's acknowledgement) or off,
// runs as one command when it finds the printer free.
TEST(ServerClients, RequestInPiecesRunsAsOneCommand) {
    Shop S({});
    RawClient A(S.Port());
    ASSERT_TRUE(A.SendFields("@|B|T") && BeginsAsAnswer(A.Answer())) << S.Log();
    for (int Nagle : {1, 0}) {
        int Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int NoDelay = Nagle ? 0 : 1;
        ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &NoDelay, sizeof NoDelay);
        struct sockaddr_in To = {};
        To.sin_family = AF_INET;
        To.sin_port = htons(static_cast<uint16_t>(std::stoi(S.Port())));
        To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(Fd, reinterpret_cast<sockaddr*>(&To), sizeof To), 0);
        const std::string Rest = "\x1c" "Uno\x1c" "1.0\x1c" "1.00\x1c" "21.00\x1cM\x1c" "0.0\x1c" "1\x1cT";
        for (int i = 0; i < 10; i++) {
            ASSERT_EQ(::send(Fd, "B", 1, MSG_NOSIGNAL), 1);
            ASSERT_EQ(::send(Fd, Rest.data(), Rest.size(), MSG_NOSIGNAL), ssize_t(Rest.size()));
            char Buffer[1024];
            ssize_t n;
            do n = ::recv(Fd, Buffer, sizeof Buffer, 0);
            while (n == 3 && (Buffer[0] == 'D'));
            ASSERT_GT(n, 4) << Nagle << S.Log();
        }
        ::close(Fd);
    }
    EXPECT_EQ(Subtotal(A), "20 20.00") << S.Log();
    EXPECT_EQ(S.Log().find("comando   [B] "), std::string::npos) << S.Log();
}

// A connection from a loopback address of our choice (127.0.0.2...): its
// descriptor, or -1.
int ConnectFrom(const char* Source, const std::string& Port) {
    int Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in From = {}, To = {};
    From.sin_family = To.sin_family = AF_INET;
    ::inet_pton(AF_INET, Source, &From.sin_addr);
    To.sin_port = htons(static_cast<uint16_t>(std::stoi(Port)));
    To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(Fd, reinterpret_cast<sockaddr*>(&From), sizeof From) != 0 ||
        ::connect(Fd, reinterpret_cast<sockaddr*>(&To), sizeof To) != 0) {
        ::close(Fd);
        return -1;
    }
    return Fd;
}

// Whether the server closed the connection (within a bound) without
// sending anything.
bool ClosedByServer(int Fd) {
    struct timeval Tv = {8, 0};
    ::setsockopt(Fd, SOL_SOCKET, SO_RCVTIMEO, &Tv, sizeof Tv);
    char Byte;
    return ::recv(Fd, &Byte, 1, 0) <= 0 && errno != EAGAIN;
}

// Only the networks of -a get in, and no address takes more places than
// its share: the others are closed at once and logged with their address,
// while the ones let in are served.
TEST(ServerClients, OnlyAllowedAddressesWithinTheirShareGetIn) {
    Shop S({}, false, {"-a", "127.0.0.1,127.0.0.3/32", "--por-direccion", "2", "--clientes", "3"});
    int Outsider = ConnectFrom("127.0.0.2", S.Port());
    ASSERT_GE(Outsider, 0);
    EXPECT_TRUE(ClosedByServer(Outsider));
    ::close(Outsider);
    EXPECT_TRUE(S.LogShows("cliente 127.0.0.2:")) << S.Log();
    EXPECT_TRUE(S.LogShows("rechazado: fuera de las redes permitidas (-a)")) << S.Log();

    RawClient A(S.Port()), B(S.Port());
    ASSERT_TRUE(A.SendFields("*") && BeginsAsAnswer(A.Answer())) << S.Log();
    int Third = ConnectFrom("127.0.0.1", S.Port());
    EXPECT_TRUE(ClosedByServer(Third));
    ::close(Third);
    EXPECT_TRUE(S.LogShows("ya se atienden 2 clientes desde esa direccion")) << S.Log();
    int Other = ConnectFrom("127.0.0.3", S.Port());
    ASSERT_GE(Other, 0);
    ASSERT_EQ(::send(Other, "*", 1, MSG_NOSIGNAL), 1);
    char Answer[1024];
    EXPECT_GT(::recv(Other, Answer, sizeof Answer, 0), 4) << S.Log();
    int Fourth = ConnectFrom("127.0.0.3", S.Port());
    EXPECT_TRUE(ClosedByServer(Fourth));
    ::close(Fourth);
    ::close(Other);
    EXPECT_TRUE(S.LogShows("ya se atienden 3 clientes")) << S.Log();
    ASSERT_TRUE(B.SendFields("*") && BeginsAsAnswer(B.Answer())) << S.Log();
}

// A request whose last fields never come is refused whole, however long
// the client waits: an item sent cut could print at a wrong price.
TEST(ServerClients, IncompleteRequestIsRefusedNeverSentCut) {
    Shop S({});
    RawClient A(S.Port()), B(S.Port());
    ASSERT_TRUE(OpenTicket(A)) << S.Log();
    ASSERT_TRUE(B.SendFields("B|Cien|1.0|100.00"));
    EXPECT_EQ(B.Answer(5000), "") << "closed without an answer";
    EXPECT_TRUE(S.LogShows("pedido incompleto rechazado, le faltan 5 campos [B<FS>Cien")) << S.Log();
    EXPECT_EQ(Subtotal(A), "1 1.00") << S.Log();
    EXPECT_EQ(S.Log().find("comando   [B<FS>Cien"), std::string::npos) << S.Log();
}

// A stop amid an exchange the printer does not end: the server waits its
// grace period (or not at all at a second signal), abandons the exchange,
// closes its client (the outcome is unknown) and ends.
TEST(ServerClients, StopAmidAnExchangeIsBounded) {
    for (int Signals : {1, 2}) {
        Shop S({"--keepalive", "1000"});
        RawClient A(S.Port());
        ASSERT_TRUE(OpenTicket(A)) << S.Log();
        ASSERT_TRUE(S.Order("ocupado 60000"));
        ASSERT_TRUE(A.SendFields(Item2));
        ASSERT_TRUE(S.LogShows("comando   [B<FS>Dos"));
        long long Start = NowMs();
        for (int k = 0; k < Signals; k++) {
            S.Srv->p->Signal(SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_EQ(A.Answer(20000), "") << "closed: the outcome is unknown";
        EXPECT_GE(A.Notices.size(), 1u);
        EXPECT_EQ(S.Srv->p->Wait(20000), 0) << S.Log();
        long long Took = NowMs() - Start;
        if (Signals == 1) EXPECT_GE(Took, 4500) << "the grace period is waited";
        else EXPECT_LT(Took, 4000) << "a second signal does not wait";
        std::string Log = S.Log();
        EXPECT_NE(Log.find("se abandona el comando en curso"), std::string::npos) << Log;
        EXPECT_NE(Log.find("resultado desconocido: el comando [B<FS>Dos"), std::string::npos) << Log;
        EXPECT_NE(Log.find("korva-server: fin"), std::string::npos) << Log;
    }
}

}  // namespace
