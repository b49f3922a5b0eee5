// The print server: owns one printer link and relays the bench's requests
// (korva -k) to it, for several clients at once, one request at a time in
// the order they came. A request is a command frame as the bench builds it;
// the server answers with the printer's answer text, sends "DC2"/"DC4"
// notices while the printer is busy, and ends an answer that needs STATPRN
// polls with the field "~STATPRN~".
#pragma once
#include <csignal>
#include <string>
#include <vector>

#include "platform/handle.h"

struct PrintServerOptions {
    std::string Printer;        // -p: COM number, device path, sim[:KEY] or IPv4 address
    int ConverterPort = 20000;  // -r: TCP port of an Ethernet-serial converter
    long Baud = 0;              // -b: local line speed (0: the link's own)
    std::string ListenAddr = "127.0.0.1";
    int ListenPort = 20000;     // -l [ADDR:]PORT
    std::string Model;          // -m: the printer's model (registry key), or ""
    bool Epson = false;         // -z: alternative protocol variant
    bool NewProtocol = false;   // -n: new protocol (STATPRN) on
    std::string Trace;          // -t: trace file of the printer link
    bool Verbose = false;       // -v: every request and answer on the error output
    std::string Allowed;        // -a: the networks that may connect ("": all)
    int MaxClients = 16;        // --clientes: connected at once
    int MaxPerAddress = 0;      // --por-direccion: connected at once from one address (0:
                                // DefaultPerAddress, this machine's own programs unlimited)
    std::string MetricsAddr;    // --metricas [ADDR:]PORT ("": no metrics)
    int MetricsPort = -1;
    std::string LogFile;        // --registro: the log's file ("": the error output)
};

// The whole program korva-server: its command line (--servicio included),
// its signals and its exit status.
int KorvaServerMain(int argc, char** argv);

// Reads the command line: 0 to serve, 1 for a wrong command line (a message
// is on the error output), 2 when the help or the version was shown, 3 for
// a configuration file (-f) that cannot be read or has a wrong line.
int ParsePrintServerOptions(int argc, char** argv, PrintServerOptions& O);
// Reads a configuration file, one "clave = valor" a line, into O (what the
// command line gives after it still counts): 0, or 1 with a message naming
// the line on the error output.
int ReadPrintServerConfig(const std::string& Path, PrintServerOptions& O);
extern const char PrintServerUsage[];

// Opens the printer link the options name and applies its settings: the
// korvalink handle, or a negative code.
int OpenPrinterLink(const PrintServerOptions& O);
// Why the printer did not open, for a person: the port as its user knows it
// ("COM7" for -p 7 on Windows), what failed, the system's reason, and for a
// serial port where to look.
std::string PrinterOpenFailure(const PrintServerOptions& O, int Result);

// Serves clients on the listening socket until *Stop is set. Printer is an
// open link handle; the server may open it again after the link was lost.
// Requests still in line at the stop are not executed; the exchange in
// course is waited for StopGraceMs, then abandoned (its client learns the
// outcome is unknown); a *Stop of 2 or more abandons it at once. Answers 0.
int RunPrintServer(const PrintServerOptions& O, platform::Handle ListenFd, int Printer,
                   volatile std::sig_atomic_t* Stop);

// The longest request taken: the bench's frames are at most 1023 bytes.
const int MaxRequest = 1023;
// The marker field of an answer that needs STATPRN polls.
extern const char StatprnMarker[];
// Clients from one other machine at once, unless --por-direccion says.
const int DefaultPerAddress = 8;
// How long a stop waits for the exchange in course.
const int StopGraceMs = 5000;
