// What the library keeps per open link and for the whole process.
#pragma once
#include <string>

#include "link/frame.h"
#include "korvalink.h"
#include "transport.h"

namespace korvalink {

const int MaxLinks = 8;

struct LinkState {
    bool Open;
    const TransportOps* Ops;
    Endpoint End;
    int Port;          // handed to the keep-alive handler: COM number or TCP port
    long Baud;         // the line speed last set, for the wire time of a frame
    unsigned char Seq; // last sequence byte used, classic range
    FrameReader Reader;
    bool HasAnswer;
    std::string Answer;  // "PPPP<FS>FFFF[<FS>field]..."
    unsigned short FiscalStatus;
    unsigned short PrinterStatus;
    int Sent;      // sequence byte of the last frame sent
    int Received;  // sequence byte of the last answer taken
    int Command;   // opcode the last answer echoed
    // Where the printer is reached ("tcp host:port", "serial /dev/ttyS0"),
    // empty for an in-process printer: a new link to the same place goes on
    // from the last frame sent there.
    std::string Place;
    std::string LastFrame;  // wire bytes of the last frame sent, for a repetition
};

struct Settings {
    int Retries;
    int Epson;     // 1: alternative variant
    int Protocol;  // 255: new protocol
    KeepAliveHandlerFn KeepAlive;
    Timeouts Wait;
};

Settings& CurrentSettings();

// The open link of a handle, or null.
LinkState* FindLink(int Handle);

// Registers an opened endpoint: the handle, or KL_ERR_OPEN when the table is
// full (the endpoint is closed then).
int AddLink(const TransportOps* Ops, Endpoint End, int Port, const std::string& What);

// Notes L's last frame and sequence counter under its place, where the next
// link opened to that place takes them over.
void RememberFrame(const LinkState& L);

}  // namespace korvalink
