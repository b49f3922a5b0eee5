// korva-server's options, from the command line or a configuration file:
// both go through ApplyOption, so a value means the same wherever it is
// written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "access.h"
#include "base/address.h"
#include "korva_version.h"
#include "korvalink.h"
#include "platform/serial.h"
#include "platform/terminal.h"
#include "printer.h"
#include "server/printserver.h"
#include "sim/sim.h"
#include "catalogue/modelos.h"

// Printed by -h, and by main after a wrong command line.
const char PrintServerUsage[] =
    "Uso: korva-server -p puerto [-r port] [-b bauds] [-l [dirección:]port] [opciones]\n"
    "     korva-server -f archivo [opciones]\n"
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
    "  -m modelo  ..... modelo del impresor (clave del registro, como korva -m)\n"
    "  -a red,... ..... direcciones o redes (CIDR) que pueden conectarse\n"
    "  -z         ..... modo Epson\n"
    "  -n         ..... protocolo nuevo (STATPRN)\n"
    "  -t archivo ..... traza de la comunicación con el impresor\n"
    "  -v         ..... muestra cada comando y respuesta\n"
    "  -f archivo ..... lee las opciones de un archivo de configuración\n"
    "  --clientes N ... clientes conectados a la vez (default: 16)\n"
    "  --por-direccion N  clientes a la vez desde una misma dirección (default: 8)\n"
    "  --metricas [dir:]port  sirve /metrics para Prometheus (default dir: 127.0.0.1)\n"
    "  --registro archivo  escribe el registro en el archivo\n"
    "  --servicio instalar|quitar NOMBRE [opciones]  servicio de Windows\n"
    "  -h, --help ..... esta ayuda\n"
    "  --version  ..... muestra la versión de korva-server\n";

namespace {

// The whole text must be a decimal in [Min, Max]: "20000x" leaves End short and fails. On
// overflow, strtol's saturated value falls outside every Max used here.
bool Number(const char* Text, long Min, long Max, long* Out) {
    if (Text == nullptr || *Text == 0) return false;
    char* End = nullptr;
    long v = std::strtol(Text, &End, 10);
    if (*End != 0 || v < Min || v > Max) return false;
    *Out = v;
    return true;
}

// [ADDR:]PORT, ADDR alone when Port may be left; an IPv6 address in
// brackets ("[::1]:20000").
bool AddressAndPort(const char* Text, std::string& Addr, int& Port, bool AddrAlone) {
    std::string t = Text;
    long p = 0;
    // Bracketed form: "[::1]:20000" gives ::1 and 20000. "[]" fails, and "[::1]" with no port is
    // taken only when AddrAlone.
    if (!t.empty() && t[0] == '[') {
        size_t Close = t.find(']');
        if (Close == std::string::npos || Close == 1) return false;
        Addr = t.substr(1, Close - 1);
        if (Close + 1 == t.size()) return AddrAlone;
        if (t[Close + 1] != ':' || !Number(t.c_str() + Close + 2, 0, 65535, &p)) return false;
        Port = static_cast<int>(p);
        return true;
    }
    size_t Colon = t.rfind(':');
    // With no colon, a number is a port alone and Addr keeps its default, so "20000" listens on
    // the default address; other text is an address alone, if that is allowed.
    if (Colon == std::string::npos) {
        if (Number(Text, 0, 65535, &p)) {
            Port = static_cast<int>(p);
            return true;
        }
        if (t.empty() || !AddrAlone) return false;
        Addr = t;
        return true;
    }
    // Two or more colons without brackets are taken whole as an IPv6 address; the last group is
    // not read as a port.
    if (t.find(':') != Colon) {  // an IPv6 address without brackets
        if (!AddrAlone) return false;
        Addr = t;
        return true;
    }
    if (!Number(t.c_str() + Colon + 1, 0, 65535, &p)) return false;
    // ":20000" leaves Addr as it was and sets only the port.
    if (Colon > 0) Addr = t.substr(0, Colon);
    Port = static_cast<int>(p);
    return true;
}

// "sim" alone, or "sim:" followed by a model key; "simulador" does not count.
bool IsSim(const std::string& Text) { return Text == "sim" || Text.compare(0, 4, "sim:") == 0; }

// Serial port N, written as the number or as this system names it ("COM5"
// on Windows), as the bench takes it.
int SerialNumber(const std::string& Text) {
    int Named = platform::SerialPortNumber(Text.c_str());
    // The platform's own name wins. Otherwise atoi is used, which gives 0 for non-numeric text,
    // and CheckOptions refuses that.
    return Named > 0 ? Named : std::atoi(Text.c_str());
}

// The options that take no value.
bool Flag(const std::string& a, PrintServerOptions& O) {
    // Each assignment yields true, so a matched flag returns true. No option turns a flag off
    // again.
    if (a == "-z") return O.Epson = true;
    if (a == "-n") return O.NewProtocol = true;
    if (a == "-v") return O.Verbose = true;
    return false;
}

// Ends in nullptr for TakesValue's loop. -f is listed so its value is consumed, though ApplyOption
// does not handle it.
const char* const WithValue[] = {"-p", "-r", "-b", "-l", "-t", "-m", "-a", "-f", "--clientes",
                                 "--por-direccion", "--metricas", "--registro", nullptr};

bool TakesValue(const std::string& a) {
    for (const char* const* w = WithValue; *w != nullptr; ++w)
        if (a == *w) return true;
    return false;
}

// One option with its value: false when the value is not one it takes.
bool ApplyOption(const std::string& a, const char* Next, PrintServerOptions& O, int& PortInAddress) {
    long v = 0;
    if (a == "-p") {
        std::string Address;
        int Port = 0;
        // A negative Kind refuses the text. A positive one means address plus port, and the port
        // is kept in PortInAddress for CheckOptions. Zero keeps the text as given.
        int Kind = SplitAddressPort(Next, Address, Port);
        O.Printer = Kind > 0 ? Address : Next;
        if (Kind > 0) PortInAddress = Port;
        return !O.Printer.empty() && Kind >= 0;
    }
    // A value that fails Number falls through every test below to false, which the callers report
    // as an invalid value.
    if (a == "-r" && Number(Next, 1, 65535, &v)) return O.ConverterPort = static_cast<int>(v), true;
    if (a == "-b" && Number(Next, 1, 4000000, &v)) return O.Baud = v, true;
    if (a == "-l") return AddressAndPort(Next, O.ListenAddr, O.ListenPort, true);
    if (a == "-t") return O.Trace = Next, true;
    // The model text is kept either way; the option holds only when ModelOf knows the key.
    if (a == "-m") return O.Model = Next, ModelOf(Next) > 0;
    if (a == "-a") {
        // The list is parsed here only to check it; O.Allowed keeps the text.
        std::vector<Network> List;
        std::string Bad;
        O.Allowed = Next;
        return ParseNetworks(Next, List, Bad);
    }
    if (a == "--clientes" && Number(Next, 1, 1000, &v)) return O.MaxClients = static_cast<int>(v), true;
    if (a == "--por-direccion" && Number(Next, 1, 1000, &v))
        return O.MaxPerAddress = static_cast<int>(v), true;
    if (a == "--metricas") {
        O.MetricsAddr = "127.0.0.1";
        return AddressAndPort(Next, O.MetricsAddr, O.MetricsPort, false);
    }
    if (a == "--registro") return O.LogFile = Next, *Next != 0;
    return false;
}

// What the whole set of options must say.
int CheckOptions(PrintServerOptions& O, int PortInAddress) {
    // Runs after every option and file, so -p may come from either.
    if (O.Printer.empty()) {
        std::fprintf(stderr, "korva-server: indique el impresor con -p\n");
        return 1;
    }
    // Applied only here, after all options, so the port in -p ADDR:PORT wins over -r wherever -r
    // stands.
    if (PortInAddress > 0) O.ConverterPort = PortInAddress;
    // The printer must be one of the four kinds OpenPrinterLink tells apart; anything else is
    // refused before any open.
    if (!IsSim(O.Printer) && !platform::IsDevicePath(O.Printer.c_str()) && !IsIPAddress(O.Printer.c_str()) &&
        SerialNumber(O.Printer) <= 0) {
        std::fprintf(stderr, "korva-server: puerto invalido: %s\n", O.Printer.c_str());
        return 1;
    }
    return 0;
}

// A configuration line's key and the option it stands for.
struct ConfigKey {
    const char* Key;
    const char* Option;
};
// Ends in a null pair for ConfigLine's search. Each key maps to a command-line option, so both
// paths share ApplyOption.
const ConfigKey ConfigKeys[] = {
    {"impresor", "-p"},      {"puerto-conversor", "-r"}, {"velocidad", "-b"},
    {"escucha", "-l"},       {"modelo", "-m"},           {"permitidos", "-a"},
    {"traza", "-t"},         {"clientes", "--clientes"}, {"por-direccion", "--por-direccion"},
    {"metricas", "--metricas"}, {"registro", "--registro"}, {"epson", "-z"},
    {"protocolo-nuevo", "-n"}, {"detalle", "-v"},       {nullptr, nullptr}};

std::string Trim(const std::string& t) {
    // Carriage returns are trimmed too, so files with CRLF line ends read the same.
    size_t b = t.find_first_not_of(" \t\r");
    size_t e = t.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : t.substr(b, e - b + 1);
}

// One line of a configuration file: "" when it was taken, or what is wrong.
std::string ConfigLine(const std::string& Raw, PrintServerOptions& O, int& PortInAddress) {
    std::string Line = Trim(Raw);
    // '#' makes a comment only as the first character after trimming.
    if (Line.empty() || Line[0] == '#') return "";
    size_t Eq = Line.find('=');
    if (Eq == std::string::npos) return "se esperaba 'clave = valor'";
    // The split is at the first '=', so a value may itself contain '='.
    std::string Key = Trim(Line.substr(0, Eq)), Value = Trim(Line.substr(Eq + 1));
    const ConfigKey* k = ConfigKeys;
    while (k->Key != nullptr && Key != k->Key) ++k;
    if (k->Key == nullptr) return "clave desconocida '" + Key + "'";
    if (!TakesValue(k->Option)) {
        // "no" changes nothing: a flag already set on the command line or an earlier line stays
        // set.
        if (Value == "si" || Value == "sí") return Flag(k->Option, O), "";
        if (Value == "no") return "";
        return "'" + Key + "' lleva si o no, no '" + Value + "'";
    }
    // An empty value is refused here before ApplyOption sees it, even for -t, which would take it.
    if (Value.empty()) return "falta el valor de '" + Key + "'";
    if (!ApplyOption(k->Option, Value.c_str(), O, PortInAddress))
        return "valor invalido para '" + Key + "': " + Value;
    return "";
}

int ReadConfigInto(const std::string& Path, PrintServerOptions& O, int& PortInAddress) {
    std::ifstream In(Path);
    if (!In) {
        std::fprintf(stderr, "korva-server: no se puede leer la configuracion %s\n", Path.c_str());
        return 1;
    }
    std::string Line;
    // Lines are counted from 1 for the message. The first wrong line stops reading, and the lines
    // before it have already changed O.
    for (int n = 1; std::getline(In, Line); n++) {
        std::string Wrong = ConfigLine(Line, O, PortInAddress);
        if (Wrong.empty()) continue;
        std::fprintf(stderr, "korva-server: %s, linea %d: %s\n", Path.c_str(), n, Wrong.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int ReadPrintServerConfig(const std::string& Path, PrintServerOptions& O) {
    int PortInAddress = 0;
    // PortInAddress starts at 0 here, so only a -p ADDR:PORT inside this file overrides the
    // converter port.
    if (ReadConfigInto(Path, O, PortInAddress) != 0) return 1;
    return CheckOptions(O, PortInAddress);
}

int ParsePrintServerOptions(int argc, char** argv, PrintServerOptions& O) {
    // The port written with the converter's address (-p ADDR:PORT) is the
    // one meant, wherever -r stands.
    int PortInAddress = 0;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Next is null after the last argument; it is checked before any option uses it.
        const char* Next = i + 1 < argc ? argv[i + 1] : nullptr;
        // Help and version return at once, ignoring later arguments; earlier options have already
        // been applied to O.
        if (a == "-h" || a == "--help") {
            platform::TerminalWrite(PrintServerUsage, std::strlen(PrintServerUsage), false);
            return 2;
        }
        if (a == "--version") {
            std::puts("korva-server " KORVA_VERSION);
            return 2;
        }
        // Flags take no value, so the argument after one is read as the next option.
        if (Flag(a, O)) continue;
        if (!TakesValue(a)) {
            std::fprintf(stderr, "korva-server: opcion desconocida: %s\n", a.c_str());
            return 1;
        }
        if (Next == nullptr) {
            std::fprintf(stderr, "korva-server: falta el valor de %s\n", a.c_str());
            return 1;
        }
        // Skips the value just taken, so it is not read as an option.
        i++;
        if (a == "-f") {
            // Returns 3, not 1, so main can tell a bad file from a bad command line.
            if (ReadConfigInto(Next, O, PortInAddress) != 0) return 3;
            continue;
        }
        if (!ApplyOption(a, Next, O, PortInAddress)) {
            std::fprintf(stderr, "korva-server: valor invalido para %s: %s\n", a.c_str(), Next);
            return 1;
        }
    }
    return CheckOptions(O, PortInAddress);
}

std::string PrinterOpenFailure(const PrintServerOptions& O, int Result) {
    const std::string& p = O.Printer;
    // Serial is whatever OpenPrinterLink reaches in its last branch: neither IP, sim nor device
    // path.
    bool Serial = !IsIPAddress(p.c_str()) && !IsSim(p) && !platform::IsDevicePath(p.c_str());
    std::string Text = "no se pudo abrir el impresor en " +
                       (Serial ? platform::SerialPortShownName(SerialNumber(p)) : p) + ": " +
                       KorvaLinkErrorText(Result);
    char Why[512] = "";
    int Code = 0;
    KorvaLinkOpenError(&Code, Why, sizeof Why);
    // The system's reason is added only when KorvaLinkOpenError gives both a code and a text.
    if (Code != 0 && Why[0] != '\0') Text += std::string(" (") + Why + ")";
    // The serial-port advice is given for device paths too.
    if (Serial || platform::IsDevicePath(p.c_str())) Text += std::string(". ") + platform::SerialPortAdvice();
    return Text;
}

int OpenPrinterLink(const PrintServerOptions& O) {
    const std::string& p = O.Printer;
    int h;
    // The order is IP first, then sim, then device path, and anything else is a serial number. An
    // IP uses ConverterPort, which may come from -p ADDR:PORT.
    if (IsIPAddress(p.c_str()))
        h = OpenTcpFiscal(p.c_str(), O.ConverterPort, 15000, 0);
    else if (IsSim(p))
        h = OpenSimFiscal(p.size() > 4 ? p.c_str() + 4 : "");
    else if (platform::IsDevicePath(p.c_str()))
        h = OpenDeviceFiscal(p.c_str(), 0);
    else
        h = OpenComFiscal(SerialNumber(p), 0);
    // A failed open's negative code is returned unchanged for PrinterOpenFailure to describe.
    if (h < 0) return h;
    // The link's own settings: other links of this process keep theirs.
    // The simulated Panamá and Venezuela printers speak only the
    // alternative variant, as the real ones do.
    bool Epson = O.Epson;
    int Version = PrinterModel(O);
    // Only the simulated printers are forced into the alternative variant; a real one gets -z as
    // given.
    if (Version > 0 && IsSim(p) && UsaVarianteAlternativa(Version)) Epson = true;
    KorvaLinkSetEpsonMode(h, Epson ? 1 : 0);
    // The protocol mode is set on every open, including when -n is absent.
    KorvaLinkSetProtocolMode(h, O.NewProtocol ? 255 : 0);
    if (!O.Trace.empty() && KorvaLinkSetFileLog(h, O.Trace.c_str()) != KL_OK) {
        // Each failure after the open closes the handle first, so a negative result never leaves a
        // link open.
        CloseComFiscal(h);
        return KL_ERR_OPEN;
    }
    if (O.Baud > 0) {
        // Baud 0 keeps the link's own speed. A failed change closes the link and returns its code.
        int Rc = CambiarVelocidad(h, O.Baud);
        if (Rc < 0) {
            CloseComFiscal(h);
            return Rc;
        }
    }
    return h;
}
