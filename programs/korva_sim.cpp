// korva-sim: serves one simulated fiscal printer on a pseudo-terminal or a
// TCP port, for integrators who have no printer at hand.
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/modelos.h"
#include "korva_version.h"
#include "platform/pty.h"
#include "platform/socket.h"
#include "sim/simorders.h"
#include "sim/simstatefile.h"
#include "sim/simwire.h"
#include "simweb/simweb.h"
#include "platform/arguments.h"
#include "platform/terminal.h"

namespace {

// Shared by the serving threads, the orders' thread and the signal handler.
std::atomic<bool> Stop(false);

void OnSignal(int) { Stop = true; }

// The start of the help: where the system has no pseudo-terminals (Windows)
// --pty is not offered at all.
const char UsagePty[] =
    "Uso: korva-sim [-m MODELO] (--pty | --tcp [DIRECCION:]PUERTO) [opciones]\n"
    "\n"
    "Simula un impresor fiscal del modelo MODELO (clave del registro, por\n"
    "defecto kal) en una pseudo-terminal o en un puerto TCP.\n"
    "\n"
    "  -m, --model CLAVE      modelo a simular (korva muestra las claves); con\n"
    "                         --tcp, CLAVE,CLAVE,... o un número N sirven varios\n"
    "                         impresores, uno por puerto desde PUERTO\n"
    "  --count N              N impresores, repitiendo los modelos de -m\n"
    "  --web [DIR:]PUERTO     página en vivo y API JSON en DIR:PUERTO (DIR\n"
    "                         127.0.0.1 si se omite; PUERTO 0 elige uno libre)\n"
    "  --pty                  crea una pseudo-terminal; la primera línea de la\n"
    "                         salida es la ruta del dispositivo esclavo\n";
const char UsageTcpOnly[] =
    "Uso: korva-sim [-m MODELO] --tcp [DIRECCION:]PUERTO [opciones]\n"
    "\n"
    "Simula un impresor fiscal del modelo MODELO (clave del registro, por\n"
    "defecto kal) en un puerto TCP, como un conversor Ethernet-serie\n"
    "(korva -p 127.0.0.1:PUERTO).\n"
    "\n"
    "  -m, --model CLAVE      modelo a simular (korva muestra las claves)\n";
const char Usage[] =
    "  --tcp [DIR:]PUERTO     escucha en DIR:PUERTO (DIR 127.0.0.1 si se omite;\n"
    "                         PUERTO 0 elige uno libre y lo informa)\n"
    "  --baud N               velocidad propia del impresor (9600)\n"
    "  --variant V            auto (según el modelo), classic o alt\n"
    "  --pace                 entrega los bytes al ritmo de la velocidad de línea\n"
    "  --keepalive MS         intervalo de DC2/DC4 mientras trabaja (200)\n"
    "  --busy MS              cada respuesta demora MS más, con DC2/DC4\n"
    "  --paper-out MS         sin papel durante MS milisegundos (0: siempre)\n"
    "  --corrupt PCT          porcentaje de respuestas con check erróneo\n"
    "  --drop PCT             porcentaje de respuestas que no se envían\n"
    "  --seed N               semilla de los fallos al azar (1)\n"
    "  --disconnect-after N   se desconecta después de N respuestas\n"
    "  --state ARCHIVO        conserva la memoria fiscal en ARCHIVO\n"
    "  --paper ARCHIVO        agrega a ARCHIVO cada documento que imprime\n"
    "  --fault NOMBRE         empieza con esa falla (papel, tapa, mecánico,\n"
    "                         offline, memoria-casi-llena, memoria-llena, reloj)\n"
    "  -h, --help             esta ayuda\n"
    "  --version              muestra la versión de korva-sim\n"
    "\n"
    "Órdenes por la entrada estándar, una por línea, mientras atiende (con\n"
    "varios impresores, un número delante elige el impresor; sin él, el 1):\n"
    "  sinpapel | conpapel    se acaba o vuelve el papel\n"
    "  ocupado MS             la próxima respuesta demora MS, con DC2/DC4\n"
    "  corromper N            las próximas N respuestas con check erróneo\n"
    "  perder N               las próximas N respuestas no se envían\n"
    "  desconectar            el impresor se va de la linea\n"
    "  falla NOMBRE           aparece la falla NOMBRE (ver --fault)\n"
    "  repara NOMBRE|todo     termina esa falla, o todas\n"
    "  reset [día|memoria]    impresor nuevo: nueva jornada o memoria fiscal nueva\n"
    "  fin                    termina korva-sim\n";

// In the console's code page on Windows, as the accents need.
void PrintUsage(FILE* To) {
    const char* Head = platform::PtyAvailable() ? UsagePty : UsageTcpOnly;
    platform::TerminalWrite(Head, std::strlen(Head), To == stderr);
    platform::TerminalWrite(Usage, std::strlen(Usage), To == stderr);
}

struct Options {
    std::vector<std::string> Models{ModeloPorDefecto()};
    int Count = 0;  // 0: one printer per model given
    std::string WebAddr;
    int WebPort = -1;
    bool Pty = false;
    std::string TcpAddr;
    int TcpPort = -1;
    long Baud = 9600;
    int Variant = -1;
    bool Pace = false;
    int KeepAlive = 200;
    int Busy = 0;
    long PaperOutMs = -1;
    int Corrupt = 0, Drop = 0;
    unsigned Seed = 1;
    int DisconnectAfter = 0;
    const char* State = nullptr;
    const char* Paper = nullptr;
    std::vector<korvasim::Fault> Faults;
};

bool Number(const char* Text, long Min, long Max, long* Out) {
    if (Text == nullptr || *Text == 0) return false;
    char* end = nullptr;
    long v = std::strtol(Text, &end, 10);
    if (*end != 0 || v < Min || v > Max) return false;
    *Out = v;
    return true;
}

// [ADDR:]PORT; false on a bad port.
bool Endpoint(const char* Text, std::string* Addr, int* Port) {
    std::string t = Text;
    size_t colon = t.rfind(':');
    if (colon != std::string::npos) *Addr = t.substr(0, colon);
    long v = 0;
    if (!Number(t.c_str() + (colon == std::string::npos ? 0 : colon + 1), 0, 65535, &v))
        return false;
    *Port = (int)v;
    return true;
}

// -m: model keys split at commas, or a count of the default model.
bool ModelList(const char* Text, Options& O) {
    long n = 0;
    if (Number(Text, 1, 1000, &n)) {
        O.Models = {ModeloPorDefecto()};
        O.Count = (int)n;
        return true;
    }
    O.Models.clear();
    std::string t = Text;
    size_t p = 0;
    for (;;) {
        size_t e = t.find(',', p);
        std::string key = t.substr(p, e == std::string::npos ? e : e - p);
        if (key.empty()) return false;
        O.Models.push_back(key);
        if (e == std::string::npos) return true;
        p = e + 1;
    }
}

// How many printers the options ask for.
int PrinterCount(const Options& O) { return O.Count > 0 ? O.Count : (int)O.Models.size(); }

// Answers 0 to run, 1 for a usage error, 2 when help or the version was shown.
int ParseOptions(int argc, char** argv, Options& O) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long v = 0;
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
            if (next == nullptr || !ModelList(next, O)) {
                std::fprintf(stderr, "korva-sim: lista de modelos invalida\n");
                return 1;
            }
            i++;
        } else if (a == "--count") {
            if (!need(1, 1000)) return 1;
            O.Count = (int)v;
        } else if (a == "--web") {
            if (next == nullptr || !Endpoint(next, &O.WebAddr, &O.WebPort)) {
                std::fprintf(stderr, "korva-sim: puerto invalido: %s\n", next ? next : "");
                return 1;
            }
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
            if (!Endpoint(next, &O.TcpAddr, &O.TcpPort)) {
                std::fprintf(stderr, "korva-sim: puerto invalido: %s\n", next);
                return 1;
            }
            i++;
        } else if (a == "--baud") {
            if (!need(1, 4000000)) return 1;
            O.Baud = v;
        } else if (a == "--variant") {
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
        } else if (a == "--paper") {
            if (next == nullptr) return 1;
            O.Paper = next;
            i++;
        } else if (a == "--fault") {
            korvasim::Fault f;
            if (next == nullptr || !korvasim::FaultByName(next, f)) {
                std::fprintf(stderr, "korva-sim: falla desconocida: %s\n", next ? next : "");
                return 1;
            }
            O.Faults.push_back(f);
            i++;
        } else if (a == "--state") {
            if (next == nullptr) return 1;
            O.State = next;
            i++;
        } else {
            std::fprintf(stderr, "korva-sim: opcion desconocida: %s\n", a.c_str());
            return 1;
        }
    }
    if (O.Pty == (O.TcpPort >= 0)) {
        std::fprintf(stderr, platform::PtyAvailable() ? "korva-sim: indique --pty o --tcp\n"
                                                      : "korva-sim: indique --tcp\n");
        return 1;
    }
    if (PrinterCount(O) > 1 && O.Pty) {
        std::fprintf(stderr, "korva-sim: varios impresores solo con --tcp\n");
        return 1;
    }
    if (PrinterCount(O) > 1 && O.State) {
        std::fprintf(stderr, "korva-sim: --state conserva la memoria de un solo impresor\n");
        return 1;
    }
    if (PrinterCount(O) > 1 && O.Paper) {
        std::fprintf(stderr, "korva-sim: --paper guarda el rollo de un solo impresor\n");
        return 1;
    }
    if (O.TcpPort > 0 && O.TcpPort + PrinterCount(O) - 1 > 65535) {
        std::fprintf(stderr, "korva-sim: no hay tantos puertos desde %d\n", O.TcpPort);
        return 1;
    }
    return 0;
}

// Paper comes back by itself after --paper-out MS.
struct PaperClock {
    korvasim::Micros Until = -1;
    void Tick(korvasim::Wire& W) {
        if (Until >= 0 && korvasim::NowMicros() >= Until) {
            W.SetPaperOut(false);
            Until = -1;
        }
    }
};

// One simulated printer of the process, with where it is served.
struct Served {
    korvasim::Wire W;
    PaperClock Paper;
    platform::Handle Listen = platform::PLATFORM_ERROR;
    std::string Address;
    std::unique_ptr<korvaweb::Lane> Lane;
};

// How long a read may wait: until the next byte falls due, at most 50 ms so
// that signals and timers are seen.
int WaitMs(korvasim::Wire& W) {
    korvasim::Micros next = W.NextDue();
    if (next < 0) return 50;
    korvasim::Micros d = next - korvasim::NowMicros();
    if (d <= 0) return 0;
    return d / 1000 > 50 ? 50 : (int)(d / 1000) + 1;
}

typedef int (*WriteFn)(platform::Handle, const unsigned char*, size_t);

// Sends what fell due; false when the line is gone.
bool Flush(korvasim::Wire& W, platform::Handle Fd, WriteFn Write) {
    unsigned char out[4096];
    size_t n;
    while ((n = W.Take(out, sizeof out, korvasim::NowMicros())) > 0)
        if (Write(Fd, out, n) != 0) return false;
    return true;
}

// Opens the pseudo-terminal and prints its slave's path; false when none.
bool OpenPty(Served& S, platform::Handle* Fd) {
    *Fd = platform::PtyOpen(true);
    char name[256];
    if (*Fd < 0 || platform::PtySlaveName(*Fd, name, sizeof name) != 0) {
        std::fprintf(stderr, "korva-sim: no se pudo crear la pseudo-terminal\n");
        return false;
    }
    std::printf("%s\n", name);
    std::fflush(stdout);
    S.Address = name;
    return true;
}

void ServePty(Served& S, platform::Handle fd) {
    korvasim::Wire& W = S.W;
    unsigned char in[4096];
    while (!Stop) {
        S.Paper.Tick(W);
        int n = platform::PtyRead(fd, in, sizeof in, WaitMs(W));
        if (n > 0) {
            // The printer hears the host only at its own speed.
            long speed = platform::PtyPeerSpeed(fd);
            W.SetHostSpeed(speed > 0 ? speed : 0);  // unknown: taken as ours
            W.Input(in, (size_t)n, korvasim::NowMicros());
        } else if (n < 0 && n != platform::PLATFORM_TIMEOUT) {
            break;
        }
        // Nobody may be reading the slave: what does not fit is lost, as on
        // a serial line, and the printer goes on serving.
        if (!Flush(W, fd, platform::PtyWriteSome)) break;
    }
    platform::PtyClose(fd);
}

std::string PeerOf(platform::Handle C) {
    char who[64];
    platform::SocketPeerName(C, who, sizeof who);
    return who;
}

// A converter with one connection takes no second one: the newcomer's host
// gets a closed link at once, not time-outs on a link nobody answers.
void Refuse(Served& S, const std::string& Client) {
    platform::Handle other = platform::SocketAccept(S.Listen, 0);
    if (other < 0) return;
    std::fprintf(stderr, "korva-sim: %s: conexion de %s cerrada: atiende a %s\n",
                 S.Address.c_str(), PeerOf(other).c_str(), Client.c_str());
    platform::SocketClose(other);
}

// Serves one client until it leaves, closing any other that comes meanwhile.
void ServeClient(Served& S, platform::Handle C) {
    korvasim::Wire& W = S.W;
    std::string who = PeerOf(C);
    S.Lane->SetClient(who);
    W.Reconnect();
    platform::Handle fds[2] = {C, S.Listen};
    bool ready[2] = {false, false};
    unsigned char in[4096];
    bool gone = false;
    while (!Stop && !gone) {
        S.Paper.Tick(W);
        int r = platform::SocketsReadable(fds, ready, 2, WaitMs(W));
        if (r < 0) break;
        // The client's bytes first, to the last: a client that closed just
        // before the newcomer connected leaves it to be served next, not
        // refused.
        if (r > 0 && (ready[0] || ready[1])) {
            int n;
            while ((n = platform::SocketReceiveNow(C, in, sizeof in)) > 0)
                W.Input(in, (size_t)n, korvasim::NowMicros());
            gone = n < 0;
        }
        if (!gone && r > 0 && ready[1]) Refuse(S, who);
        if (!Flush(W, C, platform::SocketWrite) || W.Gone()) break;
    }
    platform::SocketClose(C);
    S.Lane->SetClient("");
}

void ServeTcp(Served* S) {
    while (!Stop) {
        S->Paper.Tick(S->W);
        platform::Handle c = platform::SocketAccept(S->Listen, 200);
        if (c >= 0) ServeClient(*S, c);
    }
    platform::SocketClose(S->Listen);
}

// Opens each printer's port (from O.TcpPort up, or any free one each) and
// prints its address; false when one cannot be had.
bool ListenAll(std::vector<std::unique_ptr<Served>>& Printers, const Options& O) {
    const char* addr = O.TcpAddr.empty() ? "127.0.0.1" : O.TcpAddr.c_str();
    for (size_t i = 0; i < Printers.size(); i++) {
        int port = O.TcpPort == 0 ? 0 : O.TcpPort + (int)i;
        Served& s = *Printers[i];
        s.Listen = platform::SocketListen(O.TcpAddr.empty() ? nullptr : O.TcpAddr.c_str(), port);
        if (s.Listen < 0) {
            std::fprintf(stderr, "korva-sim: no se pudo escuchar en %s:%d\n", addr, port);
            return false;
        }
        s.Address = std::string(addr) + ":" + std::to_string(platform::SocketLocalPort(s.Listen));
        std::printf("%s\n", s.Address.c_str());
    }
    std::fflush(stdout);
    return true;
}

// Runs one order of the standard input on W; false when it is none.
bool Order(korvasim::Wire& W, const std::string& Line) {
    std::istringstream in(Line);
    std::string word;
    long n = -1;
    in >> word >> n;
    if (word == "sinpapel") W.SetPaperOut(true);
    else if (word == "conpapel") W.SetPaperOut(false);
    else if (word == "desconectar") W.Disconnect();
    else if (word == "ocupado" && n >= 0 && n <= 600000) W.Busy((int)n);
    else if (word == "corromper" && n >= 0 && n <= 1000000) W.CorruptNext((int)n);
    else if (word == "perder" && n >= 0 && n <= 1000000) W.DropNext((int)n);
    else return korvasim::PrinterOrder(W, Line);
    return true;
}

// One line of the standard input, while serving: faults at the operator's
// hand, at once, in turn with the page's changes. Answers false for "fin".
bool Control(korvaweb::Lane& L, const std::string& Line) {
    std::istringstream in(Line);
    std::string word;
    if (!(in >> word)) return true;
    if (word == "fin") return false;
    bool done = false;
    L.ChangeNow([&](korvasim::Wire& W) { done = Order(W, Line); });
    if (!done) {
        std::fprintf(stderr, "korva-sim: orden invalida: %s\n", Line.c_str());
        return true;
    }
    std::fprintf(stderr, "korva-sim: %s\n", word.c_str());
    return true;
}

// Reads orders until the input ends; the serving loop never waits for it.
// A leading number picks the printer (from 1).
void ReadControl(std::vector<std::unique_ptr<Served>>* Printers) {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t which = 0;
        size_t p = line.find_first_not_of(' ');
        if (p != std::string::npos && std::isdigit((unsigned char)line[p])) {
            size_t e = line.find(' ', p);
            long n = 0;
            if (!Number(line.substr(p, e == std::string::npos ? e : e - p).c_str(), 1,
                        (long)Printers->size(), &n)) {
                std::fprintf(stderr, "korva-sim: impresor inexistente: %s\n", line.c_str());
                continue;
            }
            which = (size_t)n - 1;
            line = e == std::string::npos ? "" : line.substr(e + 1);
        }
        if (!Control(*(*Printers)[which]->Lane, line)) {
            Stop = true;
            return;
        }
    }
}

// Why a state file was not taken, for the message that ends the start.
const char* StateRefusal(int Rc) {
    switch (Rc) {
    case korvasim::STATE_NOT_A_FILE: return "no es un archivo comun";
    case korvasim::STATE_TOO_LARGE: return "es demasiado grande para ser un estado";
    default: return "no se pudo leer";
    }
}

// Keeps printer S's fiscal memory in Path; false when Path cannot be taken.
// Only a file that does not exist starts a new memory: one that exists and
// cannot be read ends the start, and is left as it is.
bool KeepState(Served& S, const char* Path) {
    korvasim::Wire& W = S.W;
    std::string why;
    int rc = korvasim::LoadStateFile(Path, W, &why);
    if (rc == korvasim::STATE_DAMAGED) {
        std::fprintf(stderr, "korva-sim: %s no es un estado valido de %s; no se usa\n", Path,
                     W.Model().Key());
        return false;
    }
    if (rc != korvasim::STATE_OK && rc != korvasim::STATE_MISSING) {
        std::fprintf(stderr, "korva-sim: el estado %s %s%s%s; no se usa ni se cambia\n", Path,
                     StateRefusal(rc), why.empty() ? "" : ": ", why.c_str());
        return false;
    }
    std::string path = Path, key = W.Model().Key();
    // Written after every command that changed the fiscal memory, outside
    // the line's lock; a write that comes late never replaces a newer one.
    struct Writes {
        std::mutex M;
        long Last = 0;  // serial of the newest text written
    };
    std::shared_ptr<Writes> writes = std::make_shared<Writes>();
    W.OnSave([path, key, writes](const korvasim::Wire::Saving& Now) {
        std::lock_guard<std::mutex> g(writes->M);
        if (Now.Serial <= writes->Last) return;
        int rc = korvasim::SaveStateFile(path.c_str(), key, Now.Text);
        if (rc == korvasim::STATE_OK) writes->Last = Now.Serial;
        else if (rc == korvasim::STATE_REFUSED)
            std::fprintf(stderr, "korva-sim: la memoria fiscal no es valida; %s no se cambia\n",
                         path.c_str());
        else std::fprintf(stderr, "korva-sim: no se pudo escribir %s\n", path.c_str());
    });
    return true;
}

// Sets up one printer of model Key as the options say; false when the key
// names no model.
bool Prepare(Served& S, const std::string& Key, const Options& O) {
    korvasim::Wire& W = S.W;
    if (!W.Open(Key.c_str())) {
        std::fprintf(stderr, "korva-sim: modelo desconocido: %s\n", Key.c_str());
        return false;
    }
    if (O.State && !KeepState(S, O.State)) return false;
    W.Model().SetSpeed(O.Baud);
    W.ForceAlternative(O.Variant);
    if (O.Pace) W.SetPacing(O.Baud);
    W.SetKeepAliveEvery(O.KeepAlive);
    W.BusyEvery(O.Busy);
    W.Randomly(O.Corrupt, O.Drop, O.Seed);
    if (O.DisconnectAfter > 0) W.DisconnectAfter(O.DisconnectAfter);
    if (O.Paper && !W.SetPaperFile(O.Paper)) {
        std::fprintf(stderr, "korva-sim: no se pudo abrir %s\n", O.Paper);
        return false;
    }
    for (korvasim::Fault f : O.Faults) W.SetFault(f, true);
    if (O.PaperOutMs >= 0) {
        W.SetPaperOut(true);
        if (O.PaperOutMs > 0) S.Paper.Until = korvasim::NowMicros() + O.PaperOutMs * 1000;
    }
    return true;
}

// Starts the page over the printers (their addresses known); false when its
// port cannot be had.
bool StartWeb(korvaweb::WebServer& Web, std::vector<std::unique_ptr<Served>>& Printers,
              const Options& O) {
    std::vector<korvaweb::Lane*> lanes;
    for (auto& s : Printers) {
        s->Lane.reset(new korvaweb::Lane(&s->W, s->Address));
        lanes.push_back(s->Lane.get());
    }
    if (O.WebPort < 0) return true;
    std::string error;
    if (!Web.Start(O.WebAddr, O.WebPort, lanes, &error)) {
        std::fprintf(stderr, "korva-sim: pagina: %s\n", error.c_str());
        return false;
    }
    std::printf("http://%s/\n", Web.Address().c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    Options O;
    int p = ParseOptions(argc, argv, O);
    if (p == 2) return 0;
    if (p != 0) {
        PrintUsage(stderr);
        return 1;
    }
    static std::vector<std::unique_ptr<Served>> printers;
    for (int i = 0; i < PrinterCount(O); i++) {
        printers.emplace_back(new Served);
        if (!Prepare(*printers.back(), O.Models[(size_t)i % O.Models.size()], O)) return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    static korvaweb::WebServer web;
    if (O.Pty) {
        // The pty's path is printed first, then the page's address.
        platform::Handle fd;
        if (!OpenPty(*printers[0], &fd) || !StartWeb(web, printers, O)) return 1;
        std::thread(ReadControl, &printers).detach();
        ServePty(*printers[0], fd);
        web.Stop();
        return 0;
    }
    if (!ListenAll(printers, O) || !StartWeb(web, printers, O)) return 1;
    std::thread(ReadControl, &printers).detach();
    std::vector<std::thread> serving;
    for (auto& s : printers) serving.emplace_back(ServeTcp, s.get());
    for (std::thread& t : serving) t.join();
    web.Stop();
    return 0;
}
