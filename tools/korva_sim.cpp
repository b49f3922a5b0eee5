// korva-sim: serves one simulated fiscal printer on a pseudo-terminal or a
// TCP port, for integrators who have no printer at hand.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "korva_version.h"
#include "platform/pty.h"
#include "platform/socket.h"
#include "sim/simstatefile.h"
#include "sim/simwire.h"

namespace {

// Set by the signal handler and by the control thread on "fin". Both serving loops test it on
// every pass, and their waits are bounded, so a stop is seen soon.
volatile std::sig_atomic_t Stop = 0;

// The handler only sets the flag; the serving loop does the closing.
void OnSignal(int) { Stop = 1; }

// The start of the help: where the system has no pseudo-terminals (Windows)
// --pty is not offered at all.
const char UsagePty[] =
    "Uso: korva-sim [-m MODELO] (--pty | --tcp [DIRECCION:]PUERTO) [opciones]\n"
    "\n"
    "Simula un impresor fiscal del modelo MODELO (clave del registro, por\n"
    "defecto kal) en una pseudo-terminal o en un puerto TCP.\n"
    "\n"
    "  -m, --model CLAVE      modelo a simular (korva muestra las claves)\n"
    "  --pty                  crea una pseudo-terminal; la primera linea de la\n"
    "                         salida es la ruta del dispositivo esclavo\n";
// Printed instead of UsagePty where PtyAvailable is false, so the help never offers --pty there.
const char UsageTcpOnly[] =
    "Uso: korva-sim [-m MODELO] --tcp [DIRECCION:]PUERTO [opciones]\n"
    "\n"
    "Simula un impresor fiscal del modelo MODELO (clave del registro, por\n"
    "defecto kal) en un puerto TCP, como un conversor Ethernet-serie\n"
    "(korva -p 127.0.0.1:PUERTO).\n"
    "\n"
    "  -m, --model CLAVE      modelo a simular (korva muestra las claves)\n";
// The common tail of the help, printed after whichever start PrintUsage picks.
const char Usage[] =
    "  --tcp [DIR:]PUERTO     escucha en DIR:PUERTO (DIR 127.0.0.1 si se omite;\n"
    "                         PUERTO 0 elige uno libre y lo informa)\n"
    "  --baud N               velocidad propia del impresor (9600)\n"
    "  --variant V            auto (segun el modelo), classic o alt\n"
    "  --pace                 entrega los bytes al ritmo de la velocidad de linea\n"
    "  --keepalive MS         intervalo de DC2/DC4 mientras trabaja (200)\n"
    "  --busy MS              cada respuesta demora MS mas, con DC2/DC4\n"
    "  --paper-out MS         sin papel durante MS milisegundos (0: siempre)\n"
    "  --corrupt PCT          porcentaje de respuestas con check erroneo\n"
    "  --drop PCT             porcentaje de respuestas que no se envian\n"
    "  --seed N               semilla de los fallos al azar (1)\n"
    "  --disconnect-after N   se desconecta despues de N respuestas\n"
    "  --state ARCHIVO        conserva la memoria fiscal en ARCHIVO\n"
    "  -h, --help             esta ayuda\n"
    "  --version              muestra la version de korva-sim\n"
    "\n"
    "Ordenes por la entrada estandar, una por linea, mientras atiende:\n"
    "  sinpapel | conpapel    se acaba o vuelve el papel\n"
    "  ocupado MS             la proxima respuesta demora MS, con DC2/DC4\n"
    "  corromper N            las proximas N respuestas con check erroneo\n"
    "  perder N               las proximas N respuestas no se envian\n"
    "  desconectar            el impresor se va de la linea\n"
    "  fin                    termina korva-sim\n";

void PrintUsage(FILE* To) {
    std::fputs(platform::PtyAvailable() ? UsagePty : UsageTcpOnly, To);
    std::fputs(Usage, To);
}

// Parsed settings, holding these defaults when an option is absent. The negative values mark "not
// given" as main and ParseOptions read them.
struct Options {
    const char* Model = "kal";
    bool Pty = false;
    std::string TcpAddr;
    // Stays -1 until --tcp sets a port. Port 0 is valid, so ParseOptions tests for >= 0 to know
    // whether --tcp came.
    int TcpPort = -1;
    long Baud = 9600;
    // -1 means auto, 0 classic and 1 alt, as --variant maps them; the value is passed as is to
    // ForceAlternative.
    int Variant = -1;
    bool Pace = false;
    int KeepAlive = 200;
    int Busy = 0;
    // -1 keeps the paper in, 0 takes it out for good, and a positive value takes it out for that
    // many milliseconds.
    long PaperOutMs = -1;
    int Corrupt = 0, Drop = 0;
    unsigned Seed = 1;
    // 0 means never, because main calls DisconnectAfter only for a positive count.
    int DisconnectAfter = 0;
    const char* State = nullptr;
};

// Accepts only a whole decimal text inside [Min, Max]. For example, "9600" passes, "96k" fails on
// the trailing letter, and an empty or missing text fails. On any failure Out is left untouched.
bool Number(const char* Text, long Min, long Max, long* Out) {
    if (Text == nullptr || *Text == 0) return false;
    char* end = nullptr;
    long v = std::strtol(Text, &end, 10);
    if (*end != 0 || v < Min || v > Max) return false;
    *Out = v;
    return true;
}

// Answers 0 to run, 1 for a usage error, 2 when help or the version was shown.
int ParseOptions(int argc, char** argv, Options& O) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // The option's value, or nullptr when the option is the last word; each option that takes
        // a value checks for this.
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long v = 0;
        // Reads a numeric value for the current option and, on success, steps i past it so the
        // value is not taken for the next option.
        auto need = [&](long Min, long Max) {
            if (!Number(next, Min, Max, &v)) {
                std::fprintf(stderr, "korva-sim: valor invalido para %s\n", a.c_str());
                return false;
            }
            i++;
            return true;
        };
        if (a == "-h" || a == "--help") {
            PrintUsage(stdout);
            return 2;
        } else if (a == "--version") {
            std::puts("korva-sim " KORVA_VERSION);
            return 2;
        } else if (a == "-m" || a == "--model") {
            // A missing value returns 1 with no message of its own; main then prints the usage to
            // standard error.
            if (next == nullptr) return 1;
            O.Model = next;
            i++;
        } else if (a == "--pty") {
            if (!platform::PtyAvailable()) {
                std::fprintf(stderr, "korva-sim: este sistema no tiene pseudo-terminales; "
                                     "use --tcp [DIRECCION:]PUERTO\n");
                return 1;
            }
            O.Pty = true;
        } else if (a == "--tcp") {
            if (next == nullptr) return 1;
            std::string t = next;
            size_t colon = t.rfind(':');
            if (colon != std::string::npos) O.TcpAddr = t.substr(0, colon);
            if (!Number(t.c_str() + (colon == std::string::npos ? 0 : colon + 1), 0, 65535, &v)) {
                std::fprintf(stderr, "korva-sim: puerto invalido: %s\n", next);
                return 1;
            }
            O.TcpPort = (int)v;
            i++;
        } else if (a == "--baud") {
            if (!need(1, 4000000)) return 1;
            O.Baud = v;
        } else if (a == "--variant") {
            // A missing value reads as empty and is rejected like any unknown name.
            std::string n = next ? next : "";
            if (n == "auto") O.Variant = -1;
            else if (n == "classic") O.Variant = 0;
            else if (n == "alt") O.Variant = 1;
            else {
                std::fprintf(stderr, "korva-sim: variante invalida (auto, classic, alt)\n");
                return 1;
            }
            i++;
        } else if (a == "--pace") {
            O.Pace = true;
        } else if (a == "--keepalive") {
            if (!need(10, 60000)) return 1;
            O.KeepAlive = (int)v;
        } else if (a == "--busy") {
            if (!need(0, 600000)) return 1;
            O.Busy = (int)v;
        } else if (a == "--paper-out") {
            if (!need(0, 86400000)) return 1;
            O.PaperOutMs = v;
        } else if (a == "--corrupt") {
            if (!need(0, 100)) return 1;
            O.Corrupt = (int)v;
        } else if (a == "--drop") {
            if (!need(0, 100)) return 1;
            O.Drop = (int)v;
        } else if (a == "--seed") {
            if (!need(0, 2147483647)) return 1;
            O.Seed = (unsigned)v;
        } else if (a == "--disconnect-after") {
            if (!need(1, 1000000000)) return 1;
            O.DisconnectAfter = (int)v;
        } else if (a == "--state") {
            if (next == nullptr) return 1;
            O.State = next;
            i++;
        } else {
            std::fprintf(stderr, "korva-sim: opcion desconocida: %s\n", a.c_str());
            return 1;
        }
    }
    // Exactly one of --pty and --tcp is required. Giving both makes the two sides true and giving
    // neither makes them both false; either way they are equal and parsing fails.
    if (O.Pty == (O.TcpPort >= 0)) {
        std::fprintf(stderr, platform::PtyAvailable() ? "korva-sim: indique --pty o --tcp\n"
                                                      : "korva-sim: indique --tcp\n");
        return 1;
    }
    return 0;
}

// Paper comes back by itself after --paper-out MS.
struct PaperClock {
    // Negative when no return of paper is pending. Otherwise it is the NowMicros time at which
    // Tick clears paper-out and disarms itself.
    korvasim::Micros Until = -1;
    void Tick(korvasim::Wire& W) {
        if (Until >= 0 && korvasim::NowMicros() >= Until) {
            W.SetPaperOut(false);
            Until = -1;
        }
    }
};

// How long a read may wait: until the next byte falls due, at most 50 ms so
// that signals and timers are seen.
int WaitMs(korvasim::Wire& W) {
    // A negative NextDue means nothing falls due, so the read waits the full 50 ms.
    korvasim::Micros next = W.NextDue();
    if (next < 0) return 50;
    korvasim::Micros d = next - korvasim::NowMicros();
    if (d <= 0) return 0;
    // Rounded up so the read does not wake just before the byte is due. For example, 1500 µs gives
    // 2 ms, and 80000 µs is capped at 50.
    return d / 1000 > 50 ? 50 : (int)(d / 1000) + 1;
}

// The one write signature Flush needs, so the same Flush serves both the pseudo-terminal and the
// socket. A nonzero answer is a failed write.
typedef int (*WriteFn)(platform::Handle, const unsigned char*, size_t);

// Sends what fell due; false when the line is gone.
bool Flush(korvasim::Wire& W, platform::Handle Fd, WriteFn Write) {
    unsigned char out[4096];
    size_t n;
    // Takes everything due by now, a buffer at a time, until Take gives 0. One failed write stops
    // it and reports the line as gone.
    while ((n = W.Take(out, sizeof out, korvasim::NowMicros())) > 0)
        if (Write(Fd, out, n) != 0) return false;
    return true;
}

int ServePty(korvasim::Wire& W, PaperClock& Paper) {
    // Fails when the pseudo-terminal cannot be opened or its slave path cannot be named.
    platform::Handle fd = platform::PtyOpen(true);
    char name[256];
    if (fd < 0 || platform::PtySlaveName(fd, name, sizeof name) != 0) {
        std::fprintf(stderr, "korva-sim: no se pudo crear la pseudo-terminal\n");
        return 1;
    }
    // The slave path goes out as the first line of standard output and is flushed at once, so a
    // program that started the simulator can read it before any exchange.
    std::printf("%s\n", name);
    std::fflush(stdout);
    unsigned char in[4096];
    while (!Stop) {
        Paper.Tick(W);
        // The paper clock is checked before each read, and the read wakes by WaitMs so that due
        // bytes and the clock are both served on time.
        int n = platform::PtyRead(fd, in, sizeof in, WaitMs(W));
        if (n > 0) {
            // The printer hears the host only at its own speed.
            long speed = platform::PtyPeerSpeed(fd);
            W.SetHostSpeed(speed > 0 ? speed : 0);  // unknown: taken as ours
            W.Input(in, (size_t)n, korvasim::NowMicros());
        } else if (n < 0 && n != platform::PLATFORM_TIMEOUT) {
            // A read error other than a time-out ends serving; the function still returns 0.
            break;
        }
        // Nobody may be reading the slave: what does not fit is lost, as on
        // a serial line, and the printer goes on serving.
        if (!Flush(W, fd, platform::PtyWriteSome)) break;
    }
    platform::PtyClose(fd);
    return 0;
}

int ServeTcp(korvasim::Wire& W, PaperClock& Paper, const Options& O) {
    // A null address is passed when --tcp gave none; the error message and the banner show it as
    // 127.0.0.1.
    platform::Handle ls = platform::SocketListen(O.TcpAddr.empty() ? nullptr : O.TcpAddr.c_str(), O.TcpPort);
    if (ls < 0) {
        std::fprintf(stderr, "korva-sim: no se pudo escuchar en %s:%d\n",
                     O.TcpAddr.empty() ? "127.0.0.1" : O.TcpAddr.c_str(), O.TcpPort);
        return 1;
    }
    // The port printed is the one actually bound, which is how port 0 reports the free port it
    // got.
    std::printf("%s:%d\n", O.TcpAddr.empty() ? "127.0.0.1" : O.TcpAddr.c_str(),
                platform::SocketLocalPort(ls));
    std::fflush(stdout);
    unsigned char in[4096];
    while (!Stop) {
        // Waits up to 200 ms for a client, so Stop is seen even when nobody connects.
        platform::Handle c = platform::SocketAccept(ls, 200);
        if (c < 0) continue;
        // Each new client starts on a reconnected wire, whatever the previous client or a
        // disconnect left behind.
        W.Reconnect();
        // One client at a time, the next one after this one leaves.
        while (!Stop) {
            Paper.Tick(W);
            int n = platform::SocketRead(c, in, sizeof in, WaitMs(W));
            if (n > 0) W.Input(in, (size_t)n, korvasim::NowMicros());
            else if (n < 0 && n != platform::PLATFORM_TIMEOUT) break;
            // Ends this client on a failed write or once the wire reports Gone, for instance after
            // "desconectar" or --disconnect-after. The socket is then closed and the next client
            // is awaited.
            if (!Flush(W, c, platform::SocketWrite) || W.Gone()) break;
        }
        platform::SocketClose(c);
    }
    platform::SocketClose(ls);
    return 0;
}

// One line of the standard input, while serving: faults at the operator's
// hand. Answers false for "fin".
bool Control(korvasim::Wire& W, const std::string& Line) {
    // Reads the order word, then an optional number. n stays -1 when no number follows, so orders
    // that need one fall to the invalid branch.
    std::istringstream in(Line);
    std::string word;
    long n = -1;
    // A blank line is ignored and serving goes on.
    if (!(in >> word)) return true;
    in >> n;
    if (word == "fin") return false;
    if (word == "sinpapel") W.SetPaperOut(true);
    else if (word == "conpapel") W.SetPaperOut(false);
    else if (word == "desconectar") W.Disconnect();
    else if (word == "ocupado" && n >= 0 && n <= 600000) W.Busy((int)n);
    else if (word == "corromper" && n >= 0 && n <= 1000000) W.CorruptNext((int)n);
    else if (word == "perder" && n >= 0 && n <= 1000000) W.DropNext((int)n);
    else {
        // An invalid order is reported but never stops the simulator.
        std::fprintf(stderr, "korva-sim: orden invalida: %s\n", Line.c_str());
        return true;
    }
    // Each order that is applied is echoed on standard error as the operator's acknowledgement.
    std::fprintf(stderr, "korva-sim: %s\n", word.c_str());
    return true;
}

// Reads orders until the input ends; the serving loop never waits for it.
void ReadControl(korvasim::Wire* W) {
    std::string line;
    while (std::getline(std::cin, line)) {
        // Strips the CR of CR LF input so that "fin\r" still matches.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Control(*W, line)) {
            // "fin" stops the serving loop through the shared flag. The end of standard input
            // instead just ends this thread, and the printer keeps serving.
            Stop = 1;
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options O;
    int p = ParseOptions(argc, argv, O);
    // Help or the version was already printed, so this exits cleanly without serving.
    if (p == 2) return 0;
    if (p != 0) {
        PrintUsage(stderr);
        return 1;
    }
    // Static, so the wire handed by pointer to the detached control thread does not live in main's
    // stack frame.
    static korvasim::Wire W;
    if (!W.Open(O.Model)) {
        std::fprintf(stderr, "korva-sim: modelo desconocido: %s\n", O.Model);
        return 1;
    }
    korvasim::Printer& prn = W.Model();
    if (O.State) {
        // Only a damaged file stops the start; any other answer goes on with the printer as it
        // then stands.
        int rc = korvasim::LoadStateFile(O.State, prn);
        if (rc == korvasim::STATE_DAMAGED) {
            std::fprintf(stderr, "korva-sim: %s no es un estado valido de %s; no se usa\n",
                         O.State, prn.Key());
            return 1;
        }
        std::string path = O.State;
        // The memory as it stands after loading, the base that later commands are compared with.
        std::string saved = prn.SaveState();
        // Written after every command that changed the fiscal memory.
        W.OnExecuted([path, saved](const korvasim::Printer& P) mutable {
            std::string now = P.SaveState();
            // Commands that left the fiscal memory unchanged write nothing.
            if (now == saved) return;
            // saved moves on only after a successful write, so after a failed one the next
            // changing command tries again.
            if (korvasim::SaveStateFile(path.c_str(), P) == korvasim::STATE_OK) saved = now;
            else std::fprintf(stderr, "korva-sim: no se pudo escribir %s\n", path.c_str());
        });
    }
    // The printer's own speed; with --pace the same value also paces the delivery of bytes.
    prn.SetSpeed(O.Baud);
    W.ForceAlternative(O.Variant);
    if (O.Pace) W.SetPacing(O.Baud);
    W.SetKeepAliveEvery(O.KeepAlive);
    W.BusyEvery(O.Busy);
    W.Randomly(O.Corrupt, O.Drop, O.Seed);
    // Only a positive count arms it; the default of 0 leaves the printer connected.
    if (O.DisconnectAfter > 0) W.DisconnectAfter(O.DisconnectAfter);
    PaperClock paper;
    // --paper-out 0 leaves the paper out for good. --paper-out 5000 sets Until to now plus
    // 5,000,000 µs, after which PaperClock puts the paper back.
    if (O.PaperOutMs >= 0) {
        W.SetPaperOut(true);
        if (O.PaperOutMs > 0) paper.Until = korvasim::NowMicros() + O.PaperOutMs * 1000;
    }
    // The handlers are set before serving starts, so an interrupt or a termination request ends
    // the serving loop, which then closes its pseudo-terminal or sockets.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Standard input is read on its own detached thread, so the serving loop never blocks on it.
    std::thread(ReadControl, &W).detach();
    // The serving function's answer is the exit status: 1 when the line could not be set up, 0
    // once serving ends.
    return O.Pty ? ServePty(W, paper) : ServeTcp(W, paper, O);
}
