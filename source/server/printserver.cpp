// The print server's work: the printer link, the clients, the relay of each
// request. Everything runs on one thread around one poll of every socket:
// requests wait in line in the order they came, and the printer runs one at
// a time. The keep-alive handler forwards the printer's busy bytes to the
// client being served, and hears the others, from inside the link's exchange.
#include "server/printserver.h"

#include <cstdarg>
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
#include "sim/sim.h"

const char StatprnMarker[] = "~STATPRN~";

const char PrintServerUsage[] =
    "Uso: korva-server -p puerto [-r port] [-b bauds] [-l [direccion:]port] [opciones]\n"
    "\n"
    "Servidor de impresion de red: atiende a korva -k y envia cada comando al\n"
    "impresor fiscal conectado en 'puerto'.\n"
    "\n"
    "  -p puerto  ..... COM serie (numero), ruta de un dispositivo, sim[:modelo]\n"
    "                   (impresor simulado) o direccion IP[:port] de un\n"
    "                   conversor Ethernet-Serie\n"
    "  -r port    ..... port TCP del conversor Ethernet-Serie (default: 20000)\n"
    "  -b bauds   ..... velocidad de la comunicacion con el impresor\n"
    "  -l dir:port..... direccion y port donde atiende (default: 127.0.0.1:20000)\n"
    "  -z         ..... modo Epson\n"
    "  -n         ..... protocolo nuevo (STATPRN)\n"
    "  -t archivo ..... traza de la comunicacion con el impresor\n"
    "  -v         ..... muestra cada comando y respuesta\n"
    "  -h, --help ..... esta ayuda\n"
    "  --version  ..... muestra la version de korva-server\n";

namespace {

// How often waits look at the stop flag.
const int StopCheckMs = 200;
// An answer right behind a notice could reach the client in the same
// receive, where it would be taken for a notice and lost.
const long long NoticeGapMs = 100;
// A client silent this long is asked by TCP whether it still exists.
const int KeepAliveIdleSeconds = 60;

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

void Log(const char* Format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* Format, ...) {
    std::fputs("korva-server: ", stderr);
    va_list Args;
    va_start(Args, Format);
    std::vfprintf(stderr, Format, Args);
    va_end(Args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Control bytes named, so that a logged frame stays on one readable line.
std::string Printable(const char* Data, size_t Len) {
    std::string Out;
    for (size_t i = 0; i < Len; i++) {
        unsigned char c = static_cast<unsigned char>(Data[i]);
        if (c == 0x1C) {
            Out += "<FS>";
        } else if (c < 0x20 || c >= 0x7F || c == '<') {
            char Hex[8];
            std::snprintf(Hex, sizeof Hex, "<%02X>", c);
            Out += Hex;
        } else {
            Out += static_cast<char>(c);
        }
    }
    return Out;
}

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
// A client in line is told every so often that the printer is busy, so
// that a long line never reaches the bench's 15 s answer time-out, even when
// the exchange in course goes silent for the link's longest waits.
const long long WaitNoticeMs = 3000;
// The notice a client in line gets: the one the busy printer itself gives.
const char WaitNotice[] = "DC2";
// A printer switches to a new speed only after its answer has left.
const long long SpeedSettleMs = 1000;
// A printer at the speed tried answers a status request well within this.
const int ProbeFirstByteMs = 300;
const char StatusRequest[] = {0x2A, 0};

struct Client {
    platform::Handle Fd = -1;       // -1: the place is free
    unsigned long Id = 0;           // tells a newcomer from the one that had the place
    std::string Who;                // address:port, for the log
    std::string In;                 // bytes not yet sent to the printer: the request in line
    unsigned long long Ticket = 0;  // its place in the line, taken by its first byte
    long long LastNotice = 0;
    long long NextWaitNotice = 0;
};

struct Server {
    const PrintServerOptions* O = nullptr;
    platform::Handle Listener = -1;
    int Printer = -1;
    Client Clients[MaxClients];
    unsigned long LastId = 0;
    unsigned long long LastTicket = 0;
    // The client whose request the printer runs (-1: none), and which one
    // it was: it may leave, and another take its place, meanwhile.
    int Current = -1;
    unsigned long CurrentId = 0;
    long Baud = 9600;  // the line speed the link is at
    int Version = 0;   // the model, when the server knows it
};

// The keep-alive handler has no context of its own; one server per process.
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
    Drop(c, n >= 0 ? "no lee las respuestas" : nullptr);
    return false;
}

void Accept() {
    // Nothing waiting to be taken answers at once.
    platform::Handle s = platform::SocketAccept(Srv->Listener, 0);
    if (s < 0) return;
    char Peer[64];
    platform::SocketPeerName(s, Peer, sizeof Peer);
    for (Client& c : Srv->Clients) {
        if (c.Fd >= 0) continue;
        platform::StreamKeepAlive(s, KeepAliveIdleSeconds);
        c.Fd = s;
        c.Id = ++Srv->LastId;
        c.Who = Peer;
        Log("cliente %s conectado", Peer);
        return;
    }
    platform::SocketClose(s);
    Log("cliente %s rechazado: ya se atienden %d clientes", Peer, MaxClients);
}

// Takes what the client sent. Bytes that come while its request waits in
// line join it: a frame the network cut in two is whole again by its turn.
void ReadFrom(Client& c) {
    unsigned char Buffer[MaxRequest + 1];
    int n = platform::SocketReceiveNow(c.Fd, Buffer, sizeof Buffer - c.In.size());
    if (n == 0) return;
    if (n < 0) return Drop(c, nullptr);
    long long Now = NowMs();
    if (c.In.empty()) {
        c.Ticket = ++Srv->LastTicket;
        c.NextWaitNotice = Now + WaitNoticeMs;
    }
    c.In.append(reinterpret_cast<char*>(Buffer), static_cast<size_t>(n));
    if (c.In.size() > static_cast<size_t>(MaxRequest)) {
        c.In.clear();
        Drop(c, "pedido de mas de 1023 bytes");
    }
}

void TellWaiting() {
    long long Now = NowMs();
    for (int i = 0; i < MaxClients; i++) {
        Client& c = Srv->Clients[i];
        if (!InLine(c) || IsCurrent(i) || Now < c.NextWaitNotice) continue;
        if (!SendTo(c, WaitNotice, std::strlen(WaitNotice))) continue;
        c.LastNotice = Now;
        c.NextWaitNotice = Now + WaitNoticeMs;
    }
}

// Hears every client: new ones, requests, and those that left. Waits up
// to TimeoutMs for something to happen.
void Pump(int TimeoutMs) {
    platform::Handle Fds[MaxClients + 1];
    bool Ready[MaxClients + 1];
    int Who[MaxClients + 1];
    int n = 0;
    Fds[n] = Srv->Listener;
    Who[n++] = -1;
    for (int i = 0; i < MaxClients; i++) {
        if (Srv->Clients[i].Fd < 0) continue;
        Fds[n] = Srv->Clients[i].Fd;
        Who[n++] = i;
    }
    if (platform::SocketsReadable(Fds, Ready, n, TimeoutMs) > 0) {
        for (int k = 0; k < n; k++) {
            if (!Ready[k]) continue;
            if (Who[k] < 0)
                Accept();
            else
                ReadFrom(Srv->Clients[Who[k]]);
        }
    }
    TellWaiting();
}

// Keeps hearing the clients until the time given, without serving.
void PumpUntil(long long When) {
    for (long long Left = When - NowMs(); Left > 0; Left = When - NowMs())
        Pump(static_cast<int>(Left));
}

// The client first in line: the oldest request, or -1.
int NextInLine() {
    int Next = -1;
    for (int i = 0; i < MaxClients; i++) {
        const Client& c = Srv->Clients[i];
        if (InLine(c) && (Next < 0 || c.Ticket < Srv->Clients[Next].Ticket)) Next = i;
    }
    return Next;
}

// Each busy byte of the printer becomes one notice in its own send, to the
// client whose request it is working on. Meanwhile the others are heard.
void KORVALINK_CALL ForwardKeepAlive(int Caracter, int) {
    const char* Notice = Caracter == 0x12 ? "DC2" : Caracter == 0x14 ? "DC4" : nullptr;
    if (Notice != nullptr && IsCurrent(Srv->Current)) {
        Client& c = Srv->Clients[Srv->Current];
        if (SendTo(c, Notice, 3)) c.LastNotice = NowMs();
    }
    Pump(0);
}

// A link that failed this way is gone and is opened again before the next
// request; after a time-out or garbage the line itself is still there.
bool LinkLost(int Rc) {
    return Rc == KL_ERR_HANDLE || Rc == KL_ERR_WRITE || Rc == KL_ERR_GONE;
}

bool PrinterOpen() {
    if (Srv->Printer >= 0) return true;
    const PrintServerOptions& O = *Srv->O;
    int h = OpenPrinterLink(O);
    if (h < 0) {
        Log("no se pudo abrir el impresor en %s (error %d)", O.Printer.c_str(), h);
        return false;
    }
    // The printer kept the speed a client moved it to.
    long Opened = O.Baud > 0 ? O.Baud : 9600;
    if (Srv->Baud != Opened && CambiarVelocidad(h, Srv->Baud) != KL_OK) Srv->Baud = Opened;
    Srv->Printer = h;
    Log("impresor abierto de nuevo en %s", O.Printer.c_str());
    return true;
}

// Runs one request on the printer: the answer for the client (with the
// STATPRN marker when due), or false when there is none to give.
bool Execute(const std::string& Request, std::string& Answer) {
    if (!PrinterOpen()) return false;
    SetKeepAliveHandler(ForwardKeepAlive);
    int Rc = MandaPaqueteFiscal(Srv->Printer, Request.c_str());
    SetKeepAliveHandler(nullptr);
    if (Rc != KL_OK && Rc != KL_STATPRN) {
        Log("el impresor no respondio al comando (error %d)", Rc);
        if (LinkLost(Rc)) {
            CloseComFiscal(Srv->Printer);
            Srv->Printer = -1;
        }
        return false;
    }
    // The answer and its marker fit the client's 1024-byte buffer.
    char Text[MaxRequest + 1];
    int Room = static_cast<int>(sizeof Text);
    if (Rc == KL_STATPRN) Room -= static_cast<int>(std::strlen(StatprnMarker)) + 1;
    if (UltimaRespuesta(Srv->Printer, Text, Room) < 0 || Text[0] == '\0') {
        Log("el impresor no dio respuesta al comando");
        return false;
    }
    Answer = Text;
    if (Rc == KL_STATPRN) Answer += std::string(1, '\x1c') + StatprnMarker;
    return true;
}

// ---- the line speed --------------------------------------------------------

// Opcodes that change the line speed: the model's own when the server knows
// the model, otherwise that of any model that changes speed.
bool IsSpeedOpcode(unsigned char Op) {
    if (Srv->Version > 0) return Op == SpeedOpcode(Srv->Version);
    for (const MODELO* m = Modelos; m->Version != 0; m++)
        if (m->ManejaCambioVelocidad && Op == SpeedOpcode(m->Version)) return true;
    return false;
}

// The new speed a request asks for, as the bench builds it (the opcode and
// one field with a speed the printers know), or 0 for any other request.
long SpeedAsked(const std::string& Request) {
    if (Request.size() < 3 || Request[1] != 0x1C) return 0;
    if (!IsSpeedOpcode(static_cast<unsigned char>(Request[0]))) return 0;
    long Baud = 0;
    if (!Number(Request.c_str() + 2, 1, 4000000, &Baud) || !KnownSpeed(Baud)) return 0;
    return Baud;
}

bool PrinterAnswers() {
    korvalink::Timeouts Saved = korvalink::GetTimeouts();
    korvalink::Timeouts Probe = Saved;
    if (Probe.FirstByte > ProbeFirstByteMs) Probe.FirstByte = ProbeFirstByteMs;
    korvalink::SetTimeouts(Probe);
    int SavedRetries = SetCommandRetries(1);
    SetKeepAliveHandler(ForwardKeepAlive);
    int Rc = MandaPaqueteFiscal(Srv->Printer, StatusRequest);
    SetKeepAliveHandler(nullptr);
    SetCommandRetries(SavedRetries);
    korvalink::SetTimeouts(Saved);
    return Rc == KL_OK || Rc == KL_STATPRN;
}

// After a speed change the printer answered, the server's side of the line
// follows it, as the bench does; a status request at the new speed tells
// whether the printer really moved. If not, the line goes back, so that
// one wrong guess never leaves the server deaf.
void FollowSpeed(long Baud) {
    if (Baud == Srv->Baud || Srv->Printer < 0) return;
    PumpUntil(NowMs() + SpeedSettleMs);
    if (Srv->Printer < 0) return;
    if (CambiarVelocidad(Srv->Printer, Baud) == KL_OK && PrinterAnswers()) {
        Log("velocidad del impresor cambiada a %ld baudios", Baud);
        Srv->Baud = Baud;
        return;
    }
    CambiarVelocidad(Srv->Printer, Srv->Baud);
    Log("el impresor no responde a %ld baudios: sigue a %ld", Baud, Srv->Baud);
}

// ---- serving -----------------------------------------------------------------

// Sends the first request in line to the printer and its answer to its
// client. Its client is still connected: every client was heard just now.
void Serve(int i) {
    Client& c = Srv->Clients[i];
    std::string Request = c.In.substr(0, c.In.find('\0'));
    c.In.clear();
    if (Request.empty()) return Drop(c, "pedido vacio");
    Srv->Current = i;
    Srv->CurrentId = c.Id;
    if (LogTraffic)
        Log("comando   [%s] de %s", Printable(Request.data(), Request.size()).c_str(),
            c.Who.c_str());
    std::string Answer;
    bool Answered = Execute(Request, Answer);
    if (!Answered) {
        // No answer to give: the bench learns it from the closed connection.
        if (IsCurrent(i)) Drop(c, "sin respuesta del impresor");
    } else if (IsCurrent(i)) {
        // An answer right behind a notice could reach the client in the same
        // receive, where it would be taken for a notice and lost.
        if (c.LastNotice != 0) PumpUntil(c.LastNotice + NoticeGapMs);
        if (LogTraffic) Log("respuesta [%s]", Printable(Answer.data(), Answer.size()).c_str());
        if (IsCurrent(i)) SendTo(c, Answer.data(), Answer.size());
    }
    Srv->Current = -1;
    if (Answered) {
        long Baud = SpeedAsked(Request);
        if (Baud != 0) FollowSpeed(Baud);
    }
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
            std::fputs(PrintServerUsage, stdout);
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
        std::atoi(O.Printer.c_str()) <= 0) {
        std::fprintf(stderr, "korva-server: puerto invalido: %s\n", O.Printer.c_str());
        return 1;
    }
    return 0;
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
        h = OpenComFiscal(std::atoi(p.c_str()), 0);
    if (h < 0) return h;
    // The simulated Panamá and Venezuela printers speak only the
    // alternative variant, as the real ones do.
    bool Epson = O.Epson;
    if (IsSim(p)) {
        int Version = GetVersionCF(p.size() > 4 ? p.c_str() + 4 : "kal");
        if (Version > 0 && (EsImpresorPanama(Version) || EsImpresorVenezuela(Version)))
            Epson = true;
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
    S.Printer = Printer;
    if (O.Baud > 0) S.Baud = O.Baud;
    // Only a simulated printer's model is known here.
    if (IsSim(O.Printer))
        S.Version = GetVersionCF(O.Printer.size() > 4 ? O.Printer.c_str() + 4 : "kal");
    if (S.Version < 0) S.Version = 0;
    Srv = &S;
    LogTraffic = O.Verbose;
    while (!*Stop) {
        Pump(NextInLine() >= 0 ? 0 : StopCheckMs);
        int Next = NextInLine();
        if (Next >= 0 && !*Stop) Serve(Next);
    }
    for (Client& c : S.Clients) Drop(c, nullptr);
    if (S.Printer >= 0) CloseComFiscal(S.Printer);
    Srv = nullptr;
    return 0;
}
