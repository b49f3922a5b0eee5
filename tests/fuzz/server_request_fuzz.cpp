// korva-server's request handling fed by up to four clients on real
// loopback sockets, in any order: connections, requests of any bytes and
// length sent in pieces, pauses, reads, ends of stream (closes and
// half-closes) at any moment. The server runs, for the whole fuzzing run,
// on a thread of its own in front of a simulated printer in this process.
//
// What must hold:
//   - whatever a client hears is notices ("DC2", "DC4") and answers (four
//     hexadecimal digits and FS), never anything else;
//   - a client that half-closed after a request hears from the server
//     within seconds (its answer, a notice, or the end of the connection),
//     and has its answer or the end before the next newcomer is served;
//   - after each input the server still serves: a new client's status
//     request is answered;
//   - the printer ran exactly the frames the server handed it: the
//     simulator's count of commands run equals the server's count of
//     frames sent (its metrics), so no request ran twice or behind the
//     server's back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "fuzz_input.h"
#include "korvalink.h"
#include "platform/socket.h"
#include "server/printserver.h"

namespace {

const int Clients = 4;
// Long enough for the server's probe of an ended client, its gathering and
// one exchange with the in-process printer.
const int HeardWithinMs = 4000;

void Fail(const char* What, const std::string& Heard) {
    std::fprintf(stderr, "server: %s [", What);
    for (unsigned char c : Heard) std::fprintf(stderr, c >= 0x20 && c < 0x7f ? "%c" : "<%02X>", c);
    std::fprintf(stderr, "]\n");
    std::abort();
}

int Port = 0;
int Printer = -1;
int MetricsPortNumber = 0;

// A port nobody listens on now.
int FreePort() {
    platform::Handle h = platform::SocketListen("127.0.0.1", 0);
    int p = platform::SocketLocalPort(h);
    platform::SocketClose(h);
    return p;
}

void StartServer() {
    static volatile std::sig_atomic_t Stop = 0;
    static PrintServerOptions O;
    O.Printer = "sim:kal";
    O.MetricsAddr = "127.0.0.1";
    O.MetricsPort = MetricsPortNumber = FreePort();
    Printer = OpenPrinterLink(O);
    platform::Handle Listener = platform::SocketListen("127.0.0.1", 0);
    if (Printer < 0 || Listener < 0) Fail("the server cannot start", "");
    Port = platform::SocketLocalPort(Listener);
    std::thread([Listener] { RunPrintServer(O, Listener, Printer, &Stop); }).detach();
}

int Connect() {
    int Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in To = {};
    To.sin_family = AF_INET;
    To.sin_port = htons(static_cast<uint16_t>(Port));
    To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(Fd, reinterpret_cast<sockaddr*>(&To), sizeof To) != 0) {
        ::close(Fd);
        return -1;
    }
    return Fd;
}

// Four hexadecimal digits and a separator: the start of a printer's answer.
bool BeginsAsAnswer(const std::string& m, size_t At) {
    if (m.size() < At + 5 || m[At + 4] != '\x1c') return false;
    for (size_t i = At; i < At + 4; i++)
        if (!std::isxdigit(static_cast<unsigned char>(m[i]))) return false;
    return true;
}

struct Client {
    int Fd = -1;
    bool HalfClosed = false;
    bool Asked = false;      // sent a request since its last answer
    std::string Heard;       // everything received
    size_t Checked = 0;      // how far Heard was checked
    bool Answered = false;   // an answer came since the last request
    bool Ended = false;      // the server closed the connection

    // Reads what is there, waiting up to Ms for the first bytes.
    void Hear(int Ms) {
        if (Fd < 0 || Ended) return;
        struct pollfd p = {Fd, POLLIN, 0};
        while (::poll(&p, 1, Ms) > 0) {
            char Buffer[2048];
            ssize_t n = ::recv(Fd, Buffer, sizeof Buffer, MSG_DONTWAIT);
            if (n <= 0) {
                Ended = true;
                break;
            }
            Heard.append(Buffer, static_cast<size_t>(n));
            Ms = 0;
        }
        Check();
    }
    // Notices and answers only. An answer's text runs to the next notice
    // that is followed by the end of what came, a notice or an answer (an
    // answer field may hold the letters DC2 itself).
    bool Notice(size_t At) const {
        return Heard.compare(At, 3, "DC2") == 0 || Heard.compare(At, 3, "DC4") == 0;
    }
    bool Boundary(size_t At) const {
        if (!Notice(At)) return false;
        size_t After = At + 3;
        return After == Heard.size() || Notice(After) || BeginsAsAnswer(Heard, After);
    }
    void Check() {
        while (Checked < Heard.size()) {
            if (Notice(Checked)) {
                Checked += 3;
                continue;
            }
            if (Heard.size() - Checked < 5) return;  // the rest may still come
            if (!BeginsAsAnswer(Heard, Checked)) Fail("neither a notice nor an answer", Heard);
            Answered = true;
            size_t Next = Checked + 5;
            while (Next < Heard.size() && !Boundary(Next)) Next++;
            Checked = Next;
        }
    }
    void Close() {
        if (Fd >= 0) ::close(Fd);
        *this = Client();
    }
};

// After the input: a half-closed client with a request is answered or
// closed, and a newcomer is served.
void Settle(Client (&C)[Clients]) {
    for (Client& c : C) {
        if (c.Fd < 0 || !c.HalfClosed || !c.Asked) continue;
        auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(HeardWithinMs);
        size_t Before = c.Heard.size();
        while (c.Heard.size() == Before && !c.Ended && std::chrono::steady_clock::now() < Until)
            c.Hear(100);
        if (c.Heard.size() == Before && !c.Ended && !c.Answered)
            Fail("a half-closed client heard nothing", c.Heard);
    }
    // Those that did not half-close leave; the others stay to be checked.
    for (Client& c : C)
        if (!c.HalfClosed) c.Close();
    // A place may take a moment to be freed by those just closed.
    for (int Try = 0; Try < 30; Try++) {
        Client New;
        New.Fd = Connect();
        if (New.Fd >= 0 && ::send(New.Fd, "*", 1, MSG_NOSIGNAL) == 1) {
            auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(HeardWithinMs);
            while (!New.Answered && !New.Ended && std::chrono::steady_clock::now() < Until)
                New.Hear(100);
        }
        bool Served = New.Answered;
        New.Close();
        if (!Served) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // The line is served in order: a half-closed client's request
        // came before the newcomer's, and its answer goes out at most a
        // notice's distance after the newcomer's (more on a loaded machine).
        for (Client& c : C) {
            auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
            while (c.Fd >= 0 && c.Asked && !c.Answered && !c.Ended &&
                   std::chrono::steady_clock::now() < Until)
                c.Hear(100);
            if (c.Fd >= 0 && c.Asked && !c.Answered && !c.Ended)
                Fail("a half-closed client was passed over", c.Heard);
            c.Close();
        }
        return;
    }
    Fail("the server no longer serves", "");
}

// The server's count of frames sent to the printer, read from its metrics
// page (-1 when it cannot be read).
long FramesSent() {
    int Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in To = {};
    To.sin_family = AF_INET;
    To.sin_port = htons(static_cast<uint16_t>(MetricsPortNumber));
    To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string Page;
    const char Get[] = "GET /metrics HTTP/1.0\r\n\r\n";
    if (::connect(Fd, reinterpret_cast<sockaddr*>(&To), sizeof To) == 0 &&
        ::send(Fd, Get, sizeof Get - 1, MSG_NOSIGNAL) > 0) {
        char Buffer[4096];
        ssize_t n;
        while ((n = ::recv(Fd, Buffer, sizeof Buffer, 0)) > 0) Page.append(Buffer, static_cast<size_t>(n));
    }
    ::close(Fd);
    size_t At = Page.find("\nkorva_tramas_enviadas_total{");
    if (At == std::string::npos) return -1;
    At = Page.find("} ", At);
    return At == std::string::npos ? -1 : std::atol(Page.c_str() + At + 2);
}

// What the printer ran equals what the server sent it, once nothing is on
// its way (an idle printer's own status poll may be).
void CheckRunEqualsSent() {
    korva_int32 Run = 0;
    long Sent = -1;
    for (int Try = 0; Try < 40; Try++) {
        KorvaLinkSimCounters(Printer, &Run, nullptr, nullptr);
        Sent = FramesSent();
        if (Sent == Run) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Fail("the printer ran other frames than the server sent",
         "ran " + std::to_string(Run) + ", sent " + std::to_string(Sent));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Port == 0) StartServer();
    fuzz::Input In{Data, Size};
    Client C[Clients];
    int WaitedMs = 0;
    for (int Step = 0; Step < 64 && !In.Empty(); Step++) {
        uint8_t Op = In.Byte();
        Client& c = C[(Op >> 4) % Clients];
        switch (Op % 8) {
        case 0:
            if (c.Fd < 0) c.Fd = Connect();
            break;
        case 1:
        case 2: {  // a request, or a piece of one
            std::string Bytes = In.Bytes(In.Byte() % 40 + 1);
            if (c.Fd < 0 || c.HalfClosed) break;
            ::send(c.Fd, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
            c.Asked = true;
            c.Answered = false;
            break;
        }
        case 3:
            if (c.Fd >= 0 && !c.HalfClosed) ::shutdown(c.Fd, SHUT_WR);
            c.HalfClosed = c.Fd >= 0;
            break;
        case 4:
            c.Close();
            break;
        case 5: {  // time passes: up to 1 s in all
            int Ms = In.Byte() % 50;
            if (WaitedMs + Ms > 1000) break;
            WaitedMs += Ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
            break;
        }
        default:
            c.Hear(0);
        }
    }
    Settle(C);
    CheckRunEqualsSent();
    return 0;
}
