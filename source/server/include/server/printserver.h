// The print server: owns one printer link and relays the bench's requests
// (korva -k) to it, for several clients at once, one request at a time in
// the order they came. A request is a command frame as the bench builds it;
// the server answers with the printer's answer text, sends "DC2"/"DC4"
// notices while the printer is busy, and ends an answer that needs STATPRN
// polls with the field "~STATPRN~".
#pragma once
#include <csignal>
#include <string>

#include "platform/handle.h"

struct PrintServerOptions {
    std::string Printer;        // -p: COM number, device path, sim[:KEY] or IPv4 address
    int ConverterPort = 20000;  // -r: TCP port of an Ethernet-serial converter
    long Baud = 0;              // -b: local line speed (0: the link's own)
    std::string ListenAddr = "127.0.0.1";
    int ListenPort = 20000;     // -l [ADDR:]PORT
    bool Epson = false;         // -z: alternative protocol variant
    bool NewProtocol = false;   // -n: new protocol (STATPRN) on
    std::string Trace;          // -t: trace file of the printer link
    bool Verbose = false;       // -v: every request and answer on the error output
};

// Reads the command line: 0 to serve, 1 for a wrong command line (a message
// is on the error output), 2 when the help or the version was shown.
int ParsePrintServerOptions(int argc, char** argv, PrintServerOptions& O);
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
// Requests still in line at the stop are not executed. Answers 0.
int RunPrintServer(const PrintServerOptions& O, platform::Handle ListenFd, int Printer,
                   volatile std::sig_atomic_t* Stop);

// The longest request taken: the bench's frames are at most 1023 bytes.
const int MaxRequest = 1023;
// The marker field of an answer that needs STATPRN polls.
extern const char StatprnMarker[];
