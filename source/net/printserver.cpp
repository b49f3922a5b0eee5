// The print server's work: the printer link, the clients, the relay of each
// request. Everything runs on one thread; the keep-alive handler forwards
// the printer's busy bytes to the client from inside the link's exchange.
#include "net/printserver.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "catalogue/modelos.h"
#include "core/korva.h"
#include "link/korvalink.h"
#include "net/socket.h"
#include "platform/socket.h"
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
    "  -h, --help ..... esta ayuda\n";

namespace {

// Bytes a request may still be growing by: a frame sent in one piece
// arrives within this gap.
const int RequestGapMs = 20;
// How often waits look at the stop flag.
const int StopCheckMs = 200;
// An answer right behind a notice could reach the client in the same
// receive, where it would be taken for a notice and lost.
const long long NoticeGapMs = 100;
// A client silent this long is asked by TCP whether it still exists.
const int KeepAliveIdleSeconds = 60;

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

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

// ---- the client being served ---------------------------------------------

int Client = -1;
bool ClientGone = false;
long long LastNotice = 0;
bool LogTraffic = false;

void Send(const char* Data, size_t Len) {
    if (ClientGone) return;
    if (platform::SocketWrite(Client, reinterpret_cast<const unsigned char*>(Data), Len) != 0)
        ClientGone = true;
}

// Each busy byte of the printer becomes one notice in its own send.
void ForwardKeepAlive(int Caracter, int) {
    const char* Notice = Caracter == 0x12 ? "DC2" : Caracter == 0x14 ? "DC4" : nullptr;
    if (Notice == nullptr) return;
    Send(Notice, 3);
    LastNotice = NowMs();
}

enum RequestResult { REQUEST_OK, REQUEST_GONE, REQUEST_BAD, REQUEST_STOP };

// One request: the bytes of one send of the client, up to the first NUL.
RequestResult ReadRequest(char* Request, volatile std::sig_atomic_t* Stop) {
    unsigned char Buffer[MaxRequest + 2];
    int Got;
    for (;;) {
        if (*Stop) return REQUEST_STOP;
        Got = platform::SocketRead(Client, Buffer, sizeof Buffer, StopCheckMs);
        if (Got > 0) break;
        if (Got != platform::PLATFORM_TIMEOUT) return REQUEST_GONE;
    }
    size_t Len = static_cast<size_t>(Got);
    while (Len < sizeof Buffer) {
        int More = platform::SocketRead(Client, Buffer + Len, sizeof Buffer - Len, RequestGapMs);
        if (More <= 0) break;
        Len += static_cast<size_t>(More);
    }
    if (Len > static_cast<size_t>(MaxRequest)) {
        Log("pedido de mas de %d bytes: cliente desconectado", MaxRequest);
        return REQUEST_BAD;
    }
    std::memcpy(Request, Buffer, Len);
    Request[Len] = '\0';
    if (Request[0] == '\0') {
        Log("pedido vacio: cliente desconectado");
        return REQUEST_BAD;
    }
    return REQUEST_OK;
}

// A link that failed this way is gone and is opened again before the next
// request; after a time-out or garbage the line itself is still there.
bool LinkLost(int Rc) {
    return Rc == KL_ERR_HANDLE || Rc == KL_ERR_WRITE || Rc == KL_ERR_GONE;
}

// Relays one request: true when the client got its answer.
bool Relay(const PrintServerOptions& O, int& Printer, const char* Request) {
    if (Printer < 0) {
        Printer = OpenPrinterLink(O);
        if (Printer < 0) {
            Log("no se pudo abrir el impresor en %s (error %d)", O.Printer.c_str(), Printer);
            return false;
        }
        Log("impresor abierto de nuevo en %s", O.Printer.c_str());
    }
    if (LogTraffic) Log("comando   [%s]", Printable(Request, std::strlen(Request)).c_str());
    LastNotice = 0;
    SetKeepAliveHandler(ForwardKeepAlive);
    int Rc = MandaPaqueteFiscal(Printer, Request);
    SetKeepAliveHandler(nullptr);
    if (Rc != KL_OK && Rc != KL_STATPRN) {
        Log("el impresor no respondio al comando (error %d)", Rc);
        if (LinkLost(Rc)) {
            CloseComFiscal(Printer);
            Printer = -1;
        }
        return false;
    }
    // The answer and its marker fit the client's 1024-byte buffer.
    char Answer[MaxRequest + 1];
    int Room = static_cast<int>(sizeof Answer);
    if (Rc == KL_STATPRN) Room -= static_cast<int>(std::strlen(StatprnMarker)) + 1;
    if (UltimaRespuesta(Printer, Answer, Room) < 0 || Answer[0] == '\0') {
        Log("el impresor no dio respuesta al comando");
        return false;
    }
    if (Rc == KL_STATPRN) {
        size_t n = std::strlen(Answer);
        Answer[n] = 0x1C;
        std::strcpy(Answer + n + 1, StatprnMarker);
    }
    long long Wait = LastNotice + NoticeGapMs - NowMs();
    if (LastNotice != 0 && Wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Wait));
    if (LogTraffic) Log("respuesta [%s]", Printable(Answer, std::strlen(Answer)).c_str());
    Send(Answer, std::strlen(Answer));
    return !ClientGone;
}

void Serve(const PrintServerOptions& O, int& Printer, volatile std::sig_atomic_t* Stop) {
    char Request[MaxRequest + 1];
    for (;;) {
        RequestResult r = ReadRequest(Request, Stop);
        if (r != REQUEST_OK) return;
        if (!Relay(O, Printer, Request)) return;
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
    if (!IsSim(O.Printer) && O.Printer[0] != '/' && !IsIPAddress(O.Printer.c_str()) &&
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
    else if (p[0] == '/')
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

int RunPrintServer(const PrintServerOptions& O, int ListenFd, int Printer,
                   volatile std::sig_atomic_t* Stop) {
    LogTraffic = O.Verbose;
    while (!*Stop) {
        INADDR Address = 0;
        uPORT Port = 0;
        int c = SockAccept(static_cast<uSOCKET>(ListenFd), &Address, &Port, StopCheckMs);
        if (c == SOCK_ERR_TIMEOUT) continue;
        if (c < 0) {
            // A connection that vanished before it was taken, or no
            // descriptor left: wait a little rather than spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(StopCheckMs));
            continue;
        }
        SetBlockingMode(static_cast<uSOCKET>(c), 0);
        SockKeepAlive(static_cast<uSOCKET>(c), KeepAliveIdleSeconds);
        std::string Who = std::string(GetIPAsc(Address)) + ":" + std::to_string(Port);
        Log("cliente %s conectado", Who.c_str());
        Client = c;
        ClientGone = false;
        Serve(O, Printer, Stop);
        platform::SocketClose(c);
        Client = -1;
        Log("cliente %s desconectado", Who.c_str());
    }
    if (Printer >= 0) CloseComFiscal(Printer);
    return 0;
}
