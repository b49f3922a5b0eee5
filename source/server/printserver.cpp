// The print server's clients' side: the clients and their line. One
// thread polls every client socket, and the printer's thread (printer.cpp)
// with them: requests wait in line in the order they came, the printer runs
// one at a time, and the clients are heard and told the printer is busy
// while it works. All of it lives in one Server, owned by RunPrintServer.
#include "server/printserver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "access.h"
#include "catalogue/campos.h"
#include "korvalink.h"
#include "metrics.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "platform/streamsocket.h"
#include "printer.h"
#include "serverlog.h"

const char StatprnMarker[] = "~STATPRN~";

namespace {

// How often waits look at the stop flag.
const int StopCheckMs = 200;
// An answer right behind a notice could reach the client in the same
// receive, where it would be taken for a notice and lost.
const long long NoticeGapMs = 100;
// A client silent this long is asked by TCP whether it still exists.
const int KeepAliveIdleSeconds = 60;
// A client in line, and the one served, is told every so often that the
// printer is busy, so that no wait reaches the bench's 15 s answer
// time-out, even while the exchange in course is silent.
const long long WaitNoticeMs = 3000;
// The notice a waiting client gets: the one the busy printer itself gives.
const char WaitNotice[] = "DC2";
// A client that ended its sending may have closed (it left) or only shut
// its sending side (it waits for its answer). Sent a notice, one that
// closed resets the connection within a round trip; one still there after
// this long is waiting.
const long long ProbeMs = 250;
// A request goes to the printer only once it holds every field its command
// takes in the model's catalogue, and then only once its client has sent
// nothing more for GatherMs (nothing marks the end of the last field); the
// pieces of a request that a network delivers apart are joined again. On
// loopback and a local network they come microseconds apart, or a round
// trip apart from a client that has Nagle's algorithm on (see
// docs/korva-server.md). Where the catalogue cannot tell, the gathering
// delay alone decides.
const long long GatherMs = 1;
// A request still short of fields this long after its last byte is refused:
// sent cut, an item could print at a wrong price.
const long long IncompleteMs = 500;
// What a client was sent and has not taken for this long: it does not read
// its answers.
const long long ReadStallMs = 10000;
const long long StallCheckMs = 500;

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

struct Client {
    platform::Handle Fd = -1;       // -1: the place is free
    unsigned long Id = 0;           // tells a newcomer from the one that had the place
    std::string Who;                // address:port, for the log
    std::string Address;            // the address alone, for the limit per address
    std::string In;                 // bytes not yet sent to the printer: the request in line
    unsigned long long Ticket = 0;  // its place in the line, taken by its first byte
    long long FirstByte = 0;        // when its request began
    long long LastByte = 0;         // when the last piece of its request came
    bool Gather = false;            // its request came while the printer was free
    long long LastNotice = 0;
    long long NextWaitNotice = 0;
    bool Ended = false;             // it sent its end: it closed, or shut its sending side
    long long ProbedAt = 0;         // when it was sent a notice to learn which
    long long StalledSince = 0;     // since when what it was sent lies untaken
    bool AnswerDue = false;         // Answer waits for its distance from the last notice
    std::string Answer;
};

struct Server {
    const PrintServerOptions* O = nullptr;
    int Version = 0;  // the printer's model, 0 when not known
    std::vector<Network> Allowed;
    platform::Handle Listener = -1;
    platform::Handle Wake[2] = {-1, -1};  // the printer's thread writes [1]
    PrinterSide* Printer = nullptr;
    MetricsBoard* Board = nullptr;
    std::vector<Client> Clients;
    unsigned long LastId = 0;
    unsigned long long LastTicket = 0;
    // The client whose request the printer runs (-1: none), and which one
    // it was: it may leave, and another take its place, meanwhile.
    int Current = -1;
    unsigned long CurrentId = 0;
    long long CurrentSince = 0;
    bool Idle = true;  // the printer's side takes a request
    long long NextStallCheck = 0;
};

bool InLine(const Client& c) { return c.Fd >= 0 && !c.In.empty(); }

bool IsCurrent(const Server& S, int i) {
    return i >= 0 && S.Current == i && S.Clients[i].Fd >= 0 && S.Clients[i].Id == S.CurrentId;
}

int Connected(const Server& S) {
    int n = 0;
    for (const Client& c : S.Clients)
        if (c.Fd >= 0) n++;
    return n;
}

// Closes a client's connection. What it had in line is never executed.
void Drop(Server& S, Client& c, const char* Why) {
    if (c.Fd < 0) return;
    if (!c.In.empty())
        Log("cliente %s: pedido descartado sin enviar [%s]", c.Who.c_str(),
            Printable(c.In.data(), c.In.size()).c_str());
    platform::SocketClose(c.Fd);
    if (Why != nullptr)
        Log("cliente %s desconectado: %s", c.Who.c_str(), Why);
    else
        Log("cliente %s desconectado", c.Who.c_str());
    c = Client();
    NoteClients(S.Board, Connected(S));
}

// One message in one send. A client that does not take it at once is not
// reading its answers, and is not waited for.
bool SendTo(Server& S, Client& c, const char* Data, size_t Len) {
    if (c.Fd < 0) return false;
    int n = platform::SocketSendNow(c.Fd, reinterpret_cast<const unsigned char*>(Data), Len);
    if (n == static_cast<int>(Len)) return true;
    Drop(S, c, n >= 0 ? "no lee las respuestas" : "se fue sin esperar la respuesta");
    return false;
}

void Notify(Server& S, Client& c, const char* Notice) {
    if (!SendTo(S, c, Notice, std::strlen(Notice))) return;
    c.LastNotice = NowMs();
    c.NextWaitNotice = c.LastNotice + WaitNoticeMs;
}

// Why a newcomer from Address is turned away, or nullptr to take it.
const char* Refusal(const Server& S, const std::string& Address, char* Why, size_t Size) {
    unsigned char Bytes[16];
    if (!S.Allowed.empty() && (!ParseAddress(Address, Bytes) || !Allowed(S.Allowed, Bytes)))
        return "fuera de las redes permitidas (-a)";
    int Total = 0, Same = 0;
    for (const Client& c : S.Clients) {
        if (c.Fd < 0) continue;
        Total++;
        if (c.Address == Address) Same++;
    }
    if (Total >= S.O->MaxClients) {
        std::snprintf(Why, Size, "ya se atienden %d clientes", S.O->MaxClients);
        return Why;
    }
    // Benches and programs of this machine share the total alone, unless
    // a limit was given: a flood comes from another machine.
    int PerAddress = S.O->MaxPerAddress > 0 ? S.O->MaxPerAddress
                     : OnlyLoopback(Address) ? S.O->MaxClients
                                             : DefaultPerAddress;
    if (Same >= PerAddress) {
        std::snprintf(Why, Size, "ya se atienden %d clientes desde esa direccion", PerAddress);
        return Why;
    }
    return nullptr;
}

void AcceptAll(Server& S) {
    // Connections taken in one go: every one waiting, within reason, so that
    // clients that came together take their places together.
    for (size_t k = 0; k < 4 * S.Clients.size(); k++) {
        // Nothing waiting to be taken answers at once. The peer's address
        // comes with the connection: one that reset meanwhile still has it.
        char Peer[80];
        platform::Handle s = platform::SocketAccept(S.Listener, 0, Peer, sizeof Peer);
        if (s < 0) return;
        std::string Address = AddressOfPeer(Peer);
        char Buffer[96];
        const char* Why = Refusal(S, Address, Buffer, sizeof Buffer);
        if (Why != nullptr) {
            platform::SocketClose(s);
            NoteRefused(S.Board);
            Log("cliente %s rechazado: %s", Peer, Why);
            continue;
        }
        Client* Free = nullptr;
        for (Client& c : S.Clients)
            if (c.Fd < 0) {
                Free = &c;
                break;
            }
        platform::StreamKeepAlive(s, KeepAliveIdleSeconds);
        Free->Fd = s;
        Free->Id = ++S.LastId;
        Free->Who = Peer;
        Free->Address = Address;
        Log("cliente %s conectado", Peer);
        NoteClients(S.Board, Connected(S));
    }
}

// A client that ended with a request in line is sent a notice: one that
// closed answers it with a reset, one that shut only its sending side
// reads it and waits for its answer.
void Probe(Server& S, Client& c) {
    Notify(S, c, WaitNotice);
    if (c.Fd >= 0) c.ProbedAt = NowMs();
}

void Ended(Server& S, int i) {
    Client& c = S.Clients[i];
    c.Ended = true;
    if (!c.In.empty()) return Probe(S, c);
    // Its answer is still to come: it goes out, then the connection closes.
    if (!IsCurrent(S, i) && !c.AnswerDue) Drop(S, c, nullptr);
}

// Takes everything the client sent, to the last byte the socket has, so that
// an end of stream right behind a request is never missed. Bytes that come
// while its request waits in line join it: a frame the network cut in two
// is whole again by its turn.
void ReadFrom(Server& S, int i) {
    Client& c = S.Clients[i];
    unsigned char Buffer[MaxRequest + 1];
    while (c.Fd >= 0 && !c.Ended) {
        int n = platform::SocketReceiveNow(c.Fd, Buffer, sizeof Buffer - c.In.size());
        if (n == 0) return;
        if (n == platform::SOCKET_ENDED) return Ended(S, i);
        if (n < 0) return Drop(S, c, nullptr);
        long long Now = NowMs();
        if (c.In.empty()) {
            c.Ticket = ++S.LastTicket;
            c.NextWaitNotice = Now + WaitNoticeMs;
            c.Gather = S.Idle;
            c.FirstByte = Now;
        }
        c.In.append(reinterpret_cast<char*>(Buffer), static_cast<size_t>(n));
        c.LastByte = Now;
        // A client that writes its request in pieces with Nagle's algorithm
        // on sends the next piece only once this one is acknowledged.
        platform::StreamQuickAck(c.Fd);
        if (c.In.size() > static_cast<size_t>(MaxRequest)) {
            c.In.clear();
            return Drop(S, c, "pedido de mas de 1023 bytes");
        }
    }
}

// A client that ended is no longer polled (its end would be seen again and
// again); a reset, the sign that it closed, is looked for here.
void HearEnded(Server& S) {
    for (Client& c : S.Clients) {
        if (c.Fd < 0 || !c.Ended) continue;
        unsigned char Byte;
        int n = platform::SocketReceiveNow(c.Fd, &Byte, 1);
        if (n == platform::PLATFORM_GONE || n == platform::PLATFORM_ERROR)
            Drop(S, c, "se fue sin esperar la respuesta");
    }
}

// What the printer's thread has to tell: the busy printer's notices for the
// client served, and the end of its request.
void HearPrinter(Server& S) {
    unsigned char Bytes[64];
    while (platform::SocketReceiveNow(S.Wake[0], Bytes, sizeof Bytes) > 0) {
    }
    PrinterNews n = TakeNews(S.Printer);
    int i = S.Current;
    for (char k : n.KeepAlives)
        if (IsCurrent(S, i)) Notify(S, S.Clients[i], k == 0x12 ? "DC2" : "DC4");
    if (n.Done) {
        NoteExchange(S.Board, (NowMs() - S.CurrentSince) / 1000.0);
        if (IsCurrent(S, i)) {
            Client& c = S.Clients[i];
            if (n.Answered) {
                c.Answer = n.Answer;
                c.AnswerDue = true;
            } else {
                // No answer to give: the bench learns it from the closed connection.
                Drop(S, c, n.Unknown ? "resultado desconocido" : "sin respuesta del impresor");
            }
        }
        S.Current = -1;
    }
    if (n.Idle) S.Idle = true;
}

// An answer keeps its distance from the last notice its client was sent.
long long AnswerAt(const Client& c) { return c.LastNotice != 0 ? c.LastNotice + NoticeGapMs : 0; }

void SendDueAnswers(Server& S, long long Now) {
    for (Client& c : S.Clients) {
        if (c.Fd < 0 || !c.AnswerDue || Now < AnswerAt(c)) continue;
        c.AnswerDue = false;
        if (S.O->Verbose) Log("respuesta [%s]", Printable(c.Answer).c_str());
        if (!SendTo(S, c, c.Answer.data(), c.Answer.size())) continue;
        // It can send nothing more: once answered, and with nothing else in
        // line, it is done.
        if (c.Ended && c.In.empty()) Drop(S, c, nullptr);
    }
}

void TellWaiting(Server& S, long long Now) {
    for (size_t i = 0; i < S.Clients.size(); i++) {
        Client& c = S.Clients[i];
        if (c.Fd < 0 || c.AnswerDue || Now < c.NextWaitNotice) continue;
        if (InLine(c) || IsCurrent(S, static_cast<int>(i))) Notify(S, c, WaitNotice);
    }
}

// A client whose answers lie untaken has stopped reading: TCP's flow control
// would otherwise keep it connected, and in its place, for ever.
void CheckStalled(Server& S, long long Now) {
    if (Now < S.NextStallCheck) return;
    S.NextStallCheck = Now + StallCheckMs;
    for (Client& c : S.Clients) {
        if (c.Fd < 0) continue;
        if (platform::SocketUnsent(c.Fd) <= 0) {
            c.StalledSince = 0;
        } else if (c.StalledSince == 0) {
            c.StalledSince = Now;
        } else if (Now - c.StalledSince >= ReadStallMs) {
            Drop(S, c, "no lee las respuestas");
        }
    }
}

// The request as the printer gets it: up to its first NUL.
std::string Request(const Client& c) { return c.In.substr(0, c.In.find('\0')); }

// Fields the request still lacks (0: whole, or the catalogue cannot tell).
int Missing(const Server& S, const Client& c) {
    std::string r = Request(c);
    if (r.empty()) return 0;
    int Takes = CamposMinimos(S.Version, static_cast<unsigned char>(r[0]));
    int Has = 0;
    for (char k : r)
        if (k == 0x1C) Has++;
    return Takes > Has ? Takes - Has : 0;
}

// A request short of fields waits for them, but not for ever; a client that
// ended can send no more of it.
bool Incomplete(const Server& S, const Client& c) { return InLine(c) && Missing(S, c) > 0; }

// When a client in line may go to the printer: once a reset had time to
// come if it ended; once its pieces had time to come if it found the
// printer free (a request that waited in line was joined meanwhile).
long long ReadyAt(const Client& c) {
    if (c.Ended) return c.ProbedAt + ProbeMs;
    return c.Gather ? c.LastByte + GatherMs : 0;
}

// Refuses, without sending anything, the requests whose missing fields did
// not come in time.
void RefuseIncomplete(Server& S, long long Now) {
    for (size_t i = 0; i < S.Clients.size(); i++) {
        Client& c = S.Clients[i];
        if (IsCurrent(S, static_cast<int>(i)) || !Incomplete(S, c)) continue;
        if (!c.Ended && Now < c.LastByte + IncompleteMs) continue;
        Log("cliente %s: pedido incompleto rechazado, le faltan %d campos [%s]", c.Who.c_str(),
            Missing(S, c), Printable(c.In).c_str());
        c.In.clear();
        Drop(S, c, "pedido incompleto");
    }
}

// The client first in line (the oldest whole request), or -1. A request
// still coming holds nobody up.
int FirstInLine(const Server& S) {
    int First = -1;
    for (size_t k = 0; k < S.Clients.size(); k++) {
        int i = static_cast<int>(k);
        const Client& c = S.Clients[k];
        if (InLine(c) && !IsCurrent(S, i) && !Incomplete(S, c) &&
            (First < 0 || c.Ticket < S.Clients[First].Ticket))
            First = i;
    }
    return First;
}

// How long the next poll may wait: until the next thing the server does by
// the clock.
int PollTimeout(const Server& S) {
    long long Now = NowMs();
    long long When = Now + StopCheckMs;
    auto Sooner = [&When](long long t) {
        if (t < When) When = t;
    };
    for (size_t i = 0; i < S.Clients.size(); i++) {
        const Client& c = S.Clients[i];
        if (c.Fd < 0) continue;
        if (c.AnswerDue) Sooner(AnswerAt(c));
        else if (InLine(c) || IsCurrent(S, static_cast<int>(i))) Sooner(c.NextWaitNotice);
        if (Incomplete(S, c)) Sooner(c.LastByte + IncompleteMs);
    }
    int First = FirstInLine(S);
    if (S.Idle && First >= 0) Sooner(ReadyAt(S.Clients[First]));
    return When > Now ? static_cast<int>(When - Now) : 0;
}

// Hears every client, the new ones and the printer's thread; waits up to
// TimeoutMs for something to happen.
void Pump(Server& S, int TimeoutMs) {
    size_t Max = S.Clients.size() + 2;
    std::vector<platform::Handle> Fds(Max);
    std::vector<int> Who(Max);
    bool* Ready = new bool[Max];
    int n = 0;
    Fds[n] = S.Listener;
    Who[n++] = -1;
    Fds[n] = S.Wake[0];
    Who[n++] = -2;
    for (size_t i = 0; i < S.Clients.size(); i++) {
        const Client& c = S.Clients[i];
        if (c.Fd < 0 || c.Ended) continue;
        Fds[n] = c.Fd;
        Who[n++] = static_cast<int>(i);
    }
    if (platform::SocketsReadable(Fds.data(), Ready, n, TimeoutMs) > 0) {
        if (Ready[0]) AcceptAll(S);
        if (Ready[1]) HearPrinter(S);
        for (int k = 2; k < n; k++)
            if (Ready[k] && S.Clients[Who[k]].Fd == Fds[k]) ReadFrom(S, Who[k]);
    }
    delete[] Ready;
    long long Now = NowMs();
    HearEnded(S);
    RefuseIncomplete(S, Now);
    SendDueAnswers(S, Now);
    TellWaiting(S, Now);
    CheckStalled(S, Now);
}

// Just before its request goes to the printer, the client is heard to the
// end: a request whose client has left is never run.
bool StillThere(Server& S, int i) {
    Client& c = S.Clients[i];
    ReadFrom(S, i);
    if (c.Fd < 0 || Incomplete(S, c) || NowMs() < ReadyAt(c)) return false;
    if (!c.Ended) return true;
    // A client that closed has answered the first notice with a reset, and
    // a second one fails; one that shut only its sending side takes it.
    Notify(S, c, WaitNotice);
    return c.Fd >= 0;
}

// Hands the first request in line to the printer's thread.
void ServeNext(Server& S) {
    int i = FirstInLine(S);
    if (i < 0 || NowMs() < ReadyAt(S.Clients[i]) || !StillThere(S, i)) return;
    Client& c = S.Clients[i];
    std::string Text = Request(c);
    c.In.clear();
    if (Text.empty()) return Drop(S, c, "pedido vacio");
    S.Current = i;
    S.CurrentId = c.Id;
    S.Idle = false;
    long long Now = NowMs();
    S.CurrentSince = Now;
    NoteQueueWait(S.Board, (Now - c.LastByte) / 1000.0);
    c.NextWaitNotice = Now + WaitNoticeMs;
    if (S.O->Verbose) Log("comando   [%s] de %s", Printable(Text).c_str(), c.Who.c_str());
    GiveRequest(S.Printer, Text, c.Who);
}

bool AnswersDue(const Server& S) {
    for (const Client& c : S.Clients)
        if (c.Fd >= 0 && c.AnswerDue) return true;
    return false;
}

// The stop: the exchange in course ends and its answer goes out; what waits
// in line is never run. An exchange still running after the grace period,
// or at a second signal, is abandoned: its client is told the outcome is
// unknown (its connection closes).
void Finish(Server& S, volatile std::sig_atomic_t* Stop) {
    PrinterStopping(S.Printer);
    long long GiveUpAt = NowMs() + StopGraceMs;
    bool Abandoned = false;
    while (!S.Idle || AnswersDue(S)) {
        if (!S.Idle && !Abandoned && (*Stop >= 2 || NowMs() >= GiveUpAt)) {
            Log("fin: se abandona el comando en curso");
            AbandonExchange(S.Printer);
            Abandoned = true;
        }
        if (Abandoned && S.Current < 0 && !AnswersDue(S)) break;
        Pump(S, Abandoned ? 50 : PollTimeout(S));
    }
    StopPrinter(S.Printer);
    S.Printer = nullptr;
    for (Client& c : S.Clients) Drop(S, c, nullptr);
}

}  // namespace

int RunPrintServer(const PrintServerOptions& O, platform::Handle ListenFd, int Printer,
                   volatile std::sig_atomic_t* Stop) {
    Server S;
    S.O = &O;
    S.Listener = ListenFd;
    S.Version = PrinterModel(O);
    std::string Bad;
    if (!O.Allowed.empty()) ParseNetworks(O.Allowed, S.Allowed, Bad);
    S.Clients.resize(static_cast<size_t>(O.MaxClients));
    if (platform::SocketPair(S.Wake) != 0) {
        Log("no se pudo preparar el aviso entre hilos");
        if (Printer >= 0) CloseComFiscal(Printer);
        return 1;
    }
    if (O.Allowed.empty() && !OnlyLoopback(O.ListenAddr))
        Warn("AVISO: atiende en %s sin -a: cualquier equipo de la red puede enviar comandos "
            "fiscales al impresor",
            O.ListenAddr.c_str());
    S.Printer = StartPrinter(O, Printer, S.Version, S.Wake[1]);
    S.Board = StartMetrics(O, S.Printer, S.Version);
    while (!*Stop) {
        Pump(S, PollTimeout(S));
        if (S.Idle && !*Stop) ServeNext(S);
    }
    Finish(S, Stop);
    StopMetrics(S.Board);
    platform::SocketClose(S.Wake[0]);
    platform::SocketClose(S.Wake[1]);
    return 0;
}
