// The printer's side of the server: a thread of its own owns the printer
// link and runs one request at a time on it, so that the clients' side keeps
// hearing its clients and telling them the printer is busy however long an
// exchange stays silent. Every exchange on the link happens on that thread;
// the clients' side only reads the snapshot and may abandon a wait.
#pragma once
#include <string>

#include "platform/handle.h"
#include "server/printserver.h"

// What the printer's side has to tell the clients' side since last asked.
struct PrinterNews {
    std::string KeepAlives;  // the busy printer's DC2/DC4 bytes, in order
    bool Done = false;       // the request ended: Answered and Answer say how
    bool Answered = false;   // false: no answer to give (the client is closed)
    bool Unknown = false;    // not answered, and it may have run
    std::string Answer;      // the text for the client, STATPRN marker included
    bool Idle = false;       // ready for the next request
};

// What the printer's side knows of the printer, for the metrics: copied
// under the side's lock, so that reading it never waits for an exchange.
struct PrinterSnapshot {
    bool Answers = false;             // the last exchange got an answer
    bool Known = false;               // the status words below are the printer's
    unsigned short FiscalStatus = 0;  // of the last answer
    unsigned short PrinterStatus = 0;
    long long Documents = 0;          // closing commands answered, since the start
    long long DocumentsToday = 0;     // since the last Z, or the start
    long long Closings = 0;           // Z closings answered
    long long ClosingsToday = 0;      // since midnight
    double LastClosing = 0;           // seconds since 1970 of the last Z (0: none)
    long long UnknownMet = 0, UnknownResolved = 0, UnknownLeft = 0;
    long long Frames = 0;             // requests and own status polls that reached the printer
};

struct PrinterSide;

// Starts the thread on an open link (the printer's side owns it from here).
// Version is the printer's model (0: not known). One byte is sent on Wake
// whenever there is news.
PrinterSide* StartPrinter(const PrintServerOptions& O, int Printer, int Version,
                          platform::Handle Wake);
// Hands a request over; only when the side is idle. Who names its client.
void GiveRequest(PrinterSide* P, const std::string& Request, const std::string& Who);
PrinterNews TakeNews(PrinterSide* P);
PrinterSnapshot TakeSnapshot(PrinterSide* P);
// The server is stopping: an unknown outcome is no longer worked on.
void PrinterStopping(PrinterSide* P);
// The wait for the printer's answer is given up: the request in course
// ends with an unknown outcome.
void AbandonExchange(PrinterSide* P);
// Waits for the request in course; the thread ends and closes the link.
void StopPrinter(PrinterSide* P);

// The model named by a key of the registry, or by sim[:KEY]: its version,
// or 0.
int ModelOf(const std::string& Key);
// The printer's model: the simulated one's, or what -m names (0: unknown).
int PrinterModel(const PrintServerOptions& O);
