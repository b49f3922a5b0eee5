// The print server's clients' side: the options, the clients and their
// line. One thread polls every client socket, and the printer's thread
// (printer.cpp) with them: requests wait in line in the order they came, the
// printer runs one at a time, and the clients are heard and told the printer
// is busy while it works.
#include "server/printserver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/modelos.h"
#include "base/address.h"
#include "korva_version.h"
#include "korvalink.h"
#include "platform/clock.h"
#include "platform/serial.h"
#include "platform/socket.h"
#include "platform/streamsocket.h"
#include "platform/terminal.h"
#include "printer.h"
#include "serverlog.h"
#include "sim/sim.h"

const char StatprnMarker[] = "~STATPRN~";

const char PrintServerUsage[] =
    "Uso: korva-server -p puerto [-r port] [-b bauds] [-l [dirección:]port] [opciones]\n"
    "\n"
    "Servidor de impresión de red: atiende a korva -k y envía cada comando al\n"
    "impresor fiscal conectado en 'puerto'.\n"
    "\n"
    "  -p puerto  ..... COM serie (número, o COM5 en Windows), ruta de un\n"
    "                   dispositivo, sim[:modelo] (impresor simulado) o\n"
    "                   dirección IP[:port] de un conversor Ethernet-Serie\n"
    "  -r port    ..... port TCP del conversor Ethernet-Serie (default: 20000)\n"
    "  -b bauds   ..... velocidad de la comunicación con el impresor\n"
    "  -l dir:port..... dirección y port donde atiende (default: 127.0.0.1:20000)\n"
    "  -z         ..... modo Epson\n"
    "  -n         ..... protocolo nuevo (STATPRN)\n"
    "  -t archivo ..... traza de la comunicación con el impresor\n"
    "  -v         ..... muestra cada comando y respuesta\n"
    "  -h, --help ..... esta ayuda\n"
    "  --version  ..... muestra la versión de korva-server\n";

namespace {

// How often waits look at the stop flag.
const int StopCheckMs = 200;
// An answer right behind a notice could reach the client in the same
// receive, where it would be taken for a notice and lost.
const long long NoticeGapMs = 100;
// A client silent this long is asked by TCP whether it still exists.
const int KeepAliveIdleSeconds = 60;

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

bool Number(const char* Text, long Min, long Max, long* Out) {
    if (Text == nullptr || *Text == 0) return false;
    char* End = nullptr;
    long v = std::strtol(Text, &End, 10);
    if (*End != 0 || v < Min || v > Max) return false;
    *Out = v;
    return true;
}

// -l PORT, -l ADDR or -l ADDR:PORT.
bool ListenAddress(const char* Text, PrintServerOptions& O) {
    std::string t = Text;
    size_t Colon = t.rfind(':');
    long Port = 0;
    if (Colon == std::string::npos) {
        if (Number(Text, 0, 65535, &Port)) {
            O.ListenPort = static_cast<int>(Port);
            return true;
        }
        if (t.empty()) return false;
        O.ListenAddr = t;
        return true;
    }
    if (!Number(t.c_str() + Colon + 1, 0, 65535, &Port)) return false;
    if (Colon > 0) O.ListenAddr = t.substr(0, Colon);
    O.ListenPort = static_cast<int>(Port);
    return true;
}

bool IsSim(const std::string& Text) {
    return Text == "sim" || Text.compare(0, 4, "sim:") == 0;
}

// ---- the clients and their line ------------------------------------------

// Clients served at once; one more is refused. Each holds at most one
// request in line and a buffer of one frame.
const int MaxClients = 16;
// Connections taken in one go: every one waiting, within reason, so that
// clients that came together take their places together.
const int MaxAcceptsAtOnce = 4 * MaxClients;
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
// While the printer is free, a request goes to it only once its client has
// sent nothing more for this long: the pieces of a request that a network
// delivers apart are joined again. On loopback and a local network they
// come microseconds apart, or a round trip apart from a client that has
// Nagle's algorithm on (see docs/korva-server.md).
const long long GatherMs = 1;
// What a client was sent and has not taken for this long: it does not read
// its answers.
const long long ReadStallMs = 10000;
const long long StallCheckMs = 500;

struct Client {
    platform::Handle Fd = -1;       // -1: the place is free
    unsigned long Id = 0;           // tells a newcomer from the one that had the place
    std::string Who;                // address:port, for the log
    std::string In;                 // bytes not yet sent to the printer: the request in line
    unsigned long long Ticket = 0;  // its place in the line, taken by its first byte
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
    platform::Handle Listener = -1;
    platform::Handle Wake[2] = {-1, -1};  // the printer's thread writes [1]
    Client Clients[MaxClients];
    unsigned long LastId = 0;
    unsigned long long LastTicket = 0;
    // The client whose request the printer runs (-1: none), and which one
    // it was: it may leave, and another take its place, meanwhile.
    int Current = -1;
    unsigned long CurrentId = 0;
    bool Idle = true;  // the printer's side takes a request
    long long NextStallCheck = 0;
};

Server* Srv = nullptr;
bool LogTraffic = false;

bool InLine(const Client& c) { return c.Fd >= 0 && !c.In.empty(); }

bool IsCurrent(int i) {
    return i >= 0 && Srv->Current == i && Srv->Clients[i].Fd >= 0 &&
           Srv->Clients[i].Id == Srv->CurrentId;
}

// Closes a client's connection. What it had in line is never executed.
void Drop(Client& c, const char* Why) {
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
}

// One message in one send. A client that does not take it at once is not
// reading its answers, and is not waited for.
bool SendTo(Client& c, const char* Data, size_t Len) {
    if (c.Fd < 0) return false;
    int n = platform::SocketSendNow(c.Fd, reinterpret_cast<const unsigned char*>(Data), Len);
    if (n == static_cast<int>(Len)) return true;
    Drop(c, n >= 0 ? "no lee las respuestas" : "se fue sin esperar la respuesta");
    return false;
}

void Notify(Client& c, const char* Notice) {
    if (!SendTo(c, Notice, std::strlen(Notice))) return;
    c.LastNotice = NowMs();
    c.NextWaitNotice = c.LastNotice + WaitNoticeMs;
}

void AcceptAll() {
    for (int k = 0; k < MaxAcceptsAtOnce; k++) {
        // Nothing waiting to be taken answers at once.
        platform::Handle s = platform::SocketAccept(Srv->Listener, 0);
        if (s < 0) return;
        char Peer[64];
        platform::SocketPeerName(s, Peer, sizeof Peer);
        Client* Free = nullptr;
        for (Client& c : Srv->Clients)
            if (c.Fd < 0) {
                Free = &c;
                break;
            }
        if (Free == nullptr) {
            platform::SocketClose(s);
            Log("cliente %s rechazado: ya se atienden %d clientes", Peer, MaxClients);
            continue;
        }
        platform::StreamKeepAlive(s, KeepAliveIdleSeconds);
        Free->Fd = s;
        Free->Id = ++Srv->LastId;
        Free->Who = Peer;
        Log("cliente %s conectado", Peer);
    }
}

// A client that ended with a request in line is sent a notice: one that
// closed answers it with a reset, one that shut only its sending side
// reads it and waits for its answer.
void Probe(Client& c) {
    Notify(c, WaitNotice);
    if (c.Fd >= 0) c.ProbedAt = NowMs();
}

void Ended(int i) {
    Client& c = Srv->Clients[i];
    c.Ended = true;
    if (!c.In.empty()) return Probe(c);
    // Its answer is still to come: it goes out, then the connection closes.
    if (!IsCurrent(i) && !c.AnswerDue) Drop(c, nullptr);
}

// Takes everything the client sent, to the last byte the socket has, so that
// an end of stream right behind a request is never missed. Bytes that come
// while its request waits in line join it: a frame the network cut in two
// is whole again by its turn.
void ReadFrom(int i) {
    Client& c = Srv->Clients[i];
    unsigned char Buffer[MaxRequest + 1];
    while (c.Fd >= 0 && !c.Ended) {
        int n = platform::SocketReceiveNow(c.Fd, Buffer, sizeof Buffer - c.In.size());
        if (n == 0) return;
        if (n == platform::SOCKET_ENDED) return Ended(i);
        if (n < 0) return Drop(c, nullptr);
        long long Now = NowMs();
        if (c.In.empty()) {
            c.Ticket = ++Srv->LastTicket;
            c.NextWaitNotice = Now + WaitNoticeMs;
            c.Gather = Srv->Idle;
        }
        c.In.append(reinterpret_cast<char*>(Buffer), static_cast<size_t>(n));
        c.LastByte = Now;
        // A client that writes its request in pieces with Nagle's algorithm
        // on sends the next piece only once this one is acknowledged.
        platform::StreamQuickAck(c.Fd);
        if (c.In.size() > static_cast<size_t>(MaxRequest)) {
            c.In.clear();
            return Drop(c, "pedido de mas de 1023 bytes");
        }
    }
}

// A client that ended is no longer polled (its end would be seen again and
// again); a reset, the sign that it closed, is looked for here.
void HearEnded() {
    for (Client& c : Srv->Clients) {
        if (c.Fd < 0 || !c.Ended) continue;
        unsigned char Byte;
        int n = platform::SocketReceiveNow(c.Fd, &Byte, 1);
        if (n == platform::PLATFORM_GONE || n == platform::PLATFORM_ERROR)
            Drop(c, "se fue sin esperar la respuesta");
    }
}

// What the printer's thread has to tell: the busy printer's notices for the
// client served, and the end of its request.
void HearPrinter() {
    unsigned char Bytes[64];
    while (platform::SocketReceiveNow(Srv->Wake[0], Bytes, sizeof Bytes) > 0) {
    }
    PrinterNews n = TakeNews();
    int i = Srv->Current;
    for (char k : n.KeepAlives)
        if (IsCurrent(i)) Notify(Srv->Clients[i], k == 0x12 ? "DC2" : "DC4");
    if (n.Done) {
        if (IsCurrent(i)) {
            Client& c = Srv->Clients[i];
            if (n.Answered) {
                c.Answer = n.Answer;
                c.AnswerDue = true;
            } else {
                // No answer to give: the bench learns it from the closed connection.
                Drop(c, "sin respuesta del impresor");
            }
        }
        Srv->Current = -1;
    }
    if (n.Idle) Srv->Idle = true;
}

// An answer keeps its distance from the last notice its client was sent.
long long AnswerAt(const Client& c) { return c.LastNotice != 0 ? c.LastNotice + NoticeGapMs : 0; }

void SendDueAnswers(long long Now) {
    for (Client& c : Srv->Clients) {
        if (c.Fd < 0 || !c.AnswerDue || Now < AnswerAt(c)) continue;
        c.AnswerDue = false;
        if (LogTraffic) Log("respuesta [%s]", Printable(c.Answer).c_str());
        if (!SendTo(c, c.Answer.data(), c.Answer.size())) continue;
        // It can send nothing more: once answered, and with nothing else in
        // line, it is done.
        if (c.Ended && c.In.empty()) Drop(c, nullptr);
    }
}

void TellWaiting(long long Now) {
    for (int i = 0; i < MaxClients; i++) {
        Client& c = Srv->Clients[i];
        if (c.Fd < 0 || c.AnswerDue || Now < c.NextWaitNotice) continue;
        if (InLine(c) || IsCurrent(i)) Notify(c, WaitNotice);
    }
}

// A client whose answers lie untaken has stopped reading: TCP's flow control
// would otherwise keep it connected, and in its place, for ever.
void CheckStalled(long long Now) {
    if (Now < Srv->NextStallCheck) return;
    Srv->NextStallCheck = Now + StallCheckMs;
    for (Client& c : Srv->Clients) {
        if (c.Fd < 0) continue;
        if (platform::SocketUnsent(c.Fd) <= 0) {
            c.StalledSince = 0;
        } else if (c.StalledSince == 0) {
            c.StalledSince = Now;
        } else if (Now - c.StalledSince >= ReadStallMs) {
            Drop(c, "no lee las respuestas");
        }
    }
}

// When a client in line may go to the printer: once a reset had time to
// come if it ended; once its pieces had time to come if it found the
// printer free (a request that waited in line was joined meanwhile).
long long ReadyAt(const Client& c) {
    if (c.Ended) return c.ProbedAt + ProbeMs;
    return c.Gather ? c.LastByte + GatherMs : 0;
}

// The client first in line (the oldest request), or -1.
int FirstInLine() {
    int First = -1;
    for (int i = 0; i < MaxClients; i++) {
        const Client& c = Srv->Clients[i];
        if (InLine(c) && !IsCurrent(i) && (First < 0 || c.Ticket < Srv->Clients[First].Ticket))
            First = i;
    }
    return First;
}

// How long the next poll may wait: until the next thing the server does by
// the clock.
int PollTimeout() {
    long long Now = NowMs();
    long long When = Now + StopCheckMs;
    auto Sooner = [&When](long long t) {
        if (t < When) When = t;
    };
    for (int i = 0; i < MaxClients; i++) {
        const Client& c = Srv->Clients[i];
        if (c.Fd < 0) continue;
        if (c.AnswerDue) Sooner(AnswerAt(c));
        else if (InLine(c) || IsCurrent(i)) Sooner(c.NextWaitNotice);
    }
    int First = FirstInLine();
    if (Srv->Idle && First >= 0) Sooner(ReadyAt(Srv->Clients[First]));
    return When > Now ? static_cast<int>(When - Now) : 0;
}

// Hears every client, the new ones and the printer's thread; waits up to
// TimeoutMs for something to happen.
void Pump(int TimeoutMs) {
    platform::Handle Fds[MaxClients + 2];
    bool Ready[MaxClients + 2];
    int Who[MaxClients + 2];
    int n = 0;
    Fds[n] = Srv->Listener;
    Who[n++] = -1;
    Fds[n] = Srv->Wake[0];
    Who[n++] = -2;
    for (int i = 0; i < MaxClients; i++) {
        const Client& c = Srv->Clients[i];
        if (c.Fd < 0 || c.Ended) continue;
        Fds[n] = c.Fd;
        Who[n++] = i;
    }
    if (platform::SocketsReadable(Fds, Ready, n, TimeoutMs) > 0) {
        if (Ready[0]) AcceptAll();
        if (Ready[1]) HearPrinter();
        for (int k = 2; k < n; k++)
            if (Ready[k] && Srv->Clients[Who[k]].Fd == Fds[k]) ReadFrom(Who[k]);
    }
    long long Now = NowMs();
    HearEnded();
    SendDueAnswers(Now);
    TellWaiting(Now);
    CheckStalled(Now);
}

// Just before its request goes to the printer, the client is heard to the
// end: a request whose client has left is never run.
bool StillThere(int i) {
    Client& c = Srv->Clients[i];
    ReadFrom(i);
    if (c.Fd < 0 || NowMs() < ReadyAt(c)) return false;
    if (!c.Ended) return true;
    // A client that closed has answered the first notice with a reset, and
    // a second one fails; one that shut only its sending side takes it.
    Notify(c, WaitNotice);
    return c.Fd >= 0;
}

// Hands the first request in line to the printer's thread.
void ServeNext() {
    int i = FirstInLine();
    if (i < 0 || NowMs() < ReadyAt(Srv->Clients[i]) || !StillThere(i)) return;
    Client& c = Srv->Clients[i];
    std::string Request = c.In.substr(0, c.In.find('\0'));
    c.In.clear();
    if (Request.empty()) return Drop(c, "pedido vacio");
    Srv->Current = i;
    Srv->CurrentId = c.Id;
    Srv->Idle = false;
    c.NextWaitNotice = NowMs() + WaitNoticeMs;
    if (LogTraffic)
        Log("comando   [%s] de %s", Printable(Request).c_str(), c.Who.c_str());
    GiveRequest(Request, c.Who);
}

bool AnswersDue() {
    for (const Client& c : Srv->Clients)
        if (c.Fd >= 0 && c.AnswerDue) return true;
    return false;
}

// Serial port N, written as the number or as this system names it ("COM5"
// on Windows), as the bench takes it.
int SerialNumber(const std::string& Text) {
    int Named = platform::SerialPortNumber(Text.c_str());
    return Named > 0 ? Named : std::atoi(Text.c_str());
}

}  // namespace

int ParsePrintServerOptions(int argc, char** argv, PrintServerOptions& O) {
    // The port written with the converter's address (-p ADDR:PORT) is the
    // one meant, wherever -r stands.
    int PortInAddress = 0;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        const char* Next = i + 1 < argc ? argv[i + 1] : nullptr;
        long v = 0;
        if (a == "-h" || a == "--help") {
            platform::TerminalWrite(PrintServerUsage, std::strlen(PrintServerUsage), false);
            return 2;
        }
        if (a == "--version") {
            std::puts("korva-server " KORVA_VERSION);
            return 2;
        }
        if (a == "-z") {
            O.Epson = true;
            continue;
        }
        if (a == "-n") {
            O.NewProtocol = true;
            continue;
        }
        if (a == "-v") {
            O.Verbose = true;
            continue;
        }
        if (a != "-p" && a != "-r" && a != "-b" && a != "-l" && a != "-t") {
            std::fprintf(stderr, "korva-server: opcion desconocida: %s\n", a.c_str());
            return 1;
        }
        if (Next == nullptr) {
            std::fprintf(stderr, "korva-server: falta el valor de %s\n", a.c_str());
            return 1;
        }
        i++;
        bool Ok = true;
        if (a == "-p") {
            std::string Address;
            int Port = 0;
            int Kind = SplitAddressPort(Next, Address, Port);
            O.Printer = Kind > 0 ? Address : Next;
            if (Kind > 0) PortInAddress = Port;
            Ok = !O.Printer.empty() && Kind >= 0;
        } else if (a == "-r") {
            Ok = Number(Next, 1, 65535, &v);
            if (Ok) O.ConverterPort = static_cast<int>(v);
        } else if (a == "-b") {
            Ok = Number(Next, 1, 4000000, &v);
            if (Ok) O.Baud = v;
        } else if (a == "-l") {
            Ok = ListenAddress(Next, O);
        } else {
            O.Trace = Next;
        }
        if (!Ok) {
            std::fprintf(stderr, "korva-server: valor invalido para %s: %s\n", a.c_str(), Next);
            return 1;
        }
    }
    if (O.Printer.empty()) {
        std::fprintf(stderr, "korva-server: indique el impresor con -p\n");
        return 1;
    }
    if (PortInAddress > 0) O.ConverterPort = PortInAddress;
    if (!IsSim(O.Printer) && !platform::IsDevicePath(O.Printer.c_str()) && !IsIPAddress(O.Printer.c_str()) &&
        SerialNumber(O.Printer) <= 0) {
        std::fprintf(stderr, "korva-server: puerto invalido: %s\n", O.Printer.c_str());
        return 1;
    }
    return 0;
}

std::string PrinterOpenFailure(const PrintServerOptions& O, int Result) {
    const std::string& p = O.Printer;
    bool Serial = !IsIPAddress(p.c_str()) && !IsSim(p) && !platform::IsDevicePath(p.c_str());
    std::string Text = "no se pudo abrir el impresor en " +
                       (Serial ? platform::SerialPortShownName(SerialNumber(p)) : p) + ": " +
                       KorvaLinkErrorText(Result);
    char Why[512] = "";
    int Code = 0;
    KorvaLinkOpenError(&Code, Why, sizeof Why);
    if (Code != 0 && Why[0] != '\0') Text += std::string(" (") + Why + ")";
    if (Serial || platform::IsDevicePath(p.c_str())) Text += std::string(". ") + platform::SerialPortAdvice();
    return Text;
}

int OpenPrinterLink(const PrintServerOptions& O) {
    const std::string& p = O.Printer;
    if (!O.Trace.empty() && SetFileLog(O.Trace.c_str()) < 0) return KL_ERR_OPEN;
    int h;
    if (IsIPAddress(p.c_str()))
        h = OpenTcpFiscal(p.c_str(), O.ConverterPort, 15000, 0);
    else if (IsSim(p))
        h = OpenSimFiscal(p.size() > 4 ? p.c_str() + 4 : "");
    else if (platform::IsDevicePath(p.c_str()))
        h = OpenDeviceFiscal(p.c_str(), 0);
    else
        h = OpenComFiscal(SerialNumber(p), 0);
    if (h < 0) return h;
    // The simulated Panamá and Venezuela printers speak only the
    // alternative variant, as the real ones do.
    bool Epson = O.Epson;
    if (IsSim(p)) {
        int Version = GetVersionCF(p.size() > 4 ? p.c_str() + 4 : ModeloPorDefecto());
        if (Version > 0 && UsaVarianteAlternativa(Version)) Epson = true;
    }
    SetModoEpson(Epson ? 1 : 0);
    ProtocolMode(O.NewProtocol ? 255 : 0);
    if (O.Baud > 0) {
        int Rc = CambiarVelocidad(h, O.Baud);
        if (Rc < 0) {
            CloseComFiscal(h);
            return Rc;
        }
    }
    return h;
}

int RunPrintServer(const PrintServerOptions& O, platform::Handle ListenFd, int Printer,
                   volatile std::sig_atomic_t* Stop) {
    Server S;
    S.O = &O;
    S.Listener = ListenFd;
    if (platform::SocketPair(S.Wake) != 0) {
        Log("no se pudo preparar el aviso entre hilos");
        if (Printer >= 0) CloseComFiscal(Printer);
        return 1;
    }
    Srv = &S;
    LogTraffic = O.Verbose;
    StartPrinter(O, Printer, S.Wake[1]);
    while (!*Stop) {
        Pump(PollTimeout());
        if (S.Idle && !*Stop) ServeNext();
    }
    // The exchange in course ends and its answer goes out; what waits in
    // line is never run.
    PrinterStopping();
    while (!S.Idle || AnswersDue()) Pump(PollTimeout());
    StopPrinter();
    for (Client& c : S.Clients) Drop(c, nullptr);
    platform::SocketClose(S.Wake[0]);
    platform::SocketClose(S.Wake[1]);
    Srv = nullptr;
    return 0;
}
