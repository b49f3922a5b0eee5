// The printer's side of the server: a thread of its own owns the printer
// link and runs one request at a time on it, so that the clients' side keeps
// hearing its clients and telling them the printer is busy however long an
// exchange stays silent. Every call of the link happens on that thread.
#pragma once
#include <string>

#include "platform/handle.h"
#include "server/printserver.h"

// What the printer's side has to tell the clients' side since last asked.
struct PrinterNews {
    std::string KeepAlives;  // the busy printer's DC2/DC4 bytes, in order
    bool Done = false;       // the request ended: Answered and Answer say how
    bool Answered = false;   // false: no answer to give (the client is closed)
    std::string Answer;      // the text for the client, STATPRN marker included
    bool Idle = false;       // ready for the next request
};

// Starts the thread on an open link (the printer's side owns it from here).
// One byte is sent on Wake whenever there is news.
void StartPrinter(const PrintServerOptions& O, int Printer, platform::Handle Wake);
// Hands a request over; only when the side is idle. Who names its client.
void GiveRequest(const std::string& Request, const std::string& Who);
PrinterNews TakeNews();
// The server is stopping: an unknown outcome is no longer worked on.
void PrinterStopping();
// Waits for the request in course; the thread ends and closes the link.
void StopPrinter();
