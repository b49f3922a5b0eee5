// What the library keeps per open link and for the whole process.
#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "link/frame.h"
#include "korvalink.hpp"
#include "trace.h"
#include "transport.h"

namespace korvalink {

// Links open at once; a handle itself is never given out twice.
const int MaxLinks = 1024;

// How long after its last word on a command the printer still recognises
// the same frame as a repetition (docs/link-protocol.md); a link may only
// be told a shorter window.
const int RepeatWindowMaxMs = 30000;

// The keep-alive handler an exchange calls: a link's own, or the process'
// plain or Ex handler.
struct Handler {
    KorvaLinkKeepAliveFn Own;
    KeepAliveHandlerFn Plain;
    KeepAliveHandlerExFn Ex;
    void* User;
};

// The settings one exchange runs with.
struct Settings {
    int Retries;
    int Epson;     // 1: alternative variant
    int Protocol;  // 255: new protocol
    Timeouts Wait;
    int RepeatWindowMs;
    std::shared_ptr<TraceFile> Trace;
};

// A link's own settings; a value of -1 (a null trace not owned) follows the
// process-wide one, so that the bench's process-wide calls reach the link
// it already has open.
struct OwnSettings {
    int Retries;
    int Epson;
    int Protocol;
    Timeouts Wait;
    int RepeatWindowMs;  // 0: the printer's whole window
    bool OwnTrace;
    std::shared_ptr<TraceFile> Trace;
    KorvaLinkKeepAliveFn Handler;
    void* HandlerUser;
    KorvaLinkLogFn Log;  // the program's own log, beside the trace file
    void* LogUser;
};

struct LinkState {
    int Handle;
    // Cleared by CloseComFiscal; the endpoint itself closes when the last
    // call using the link returns, so that a close from inside the handler
    // (or from another thread) never pulls the line from under a wait.
    std::atomic<bool> Open;
    // Asked by KorvaLinkAbandonExchange (or the C++ AbandonExchange); the
    // exchange that is in course, or the next one, gives up its wait, and
    // clears it when it ends.
    std::atomic<bool> AbandonAsked;
    // Held by the one call that uses the link's exchange state (LinkUse):
    // a second call meanwhile, from the keep-alive handler or another
    // thread, is refused with KL_ERR_BUSY and never reaches the wire.
    std::atomic<bool> InUse;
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
    // Where the printer is reached ("tcp 127.0.0.1:9100" as connected,
    // "serial /dev/ttyS0" as the system names the device), empty for an
    // in-process printer: a new link to the same place takes over a frame
    // whose outcome is still unknown.
    std::string Place;
    std::string LastFrame;  // wire bytes of the last frame sent
    bool Unknown;           // LastFrame's outcome is unknown: it may be repeated
    // When the printer last spoke about LastFrame (a keep-alive or an answer
    // with its sequence byte), or when it was first sent if it never did:
    // the printer recognises a repetition only within its window from its
    // last word, and this is never later than that word.
    long long HeardAtMs;
    OwnSettings Own;
    // The trace of the exchange in course (or of the last one).
    std::shared_ptr<TraceFile> Trace;
    int SysCode;          // the system's error of the link's last failure
    std::string SysText;

    LinkState();
    ~LinkState();
};

typedef std::shared_ptr<LinkState> LinkRef;

// Takes L for one call that reads or changes its exchange state; Held is
// false when another call has it (the caller answers KL_ERR_BUSY then).
class LinkUse {
public:
    explicit LinkUse(LinkState& L) : Link(L), Held(!L.InUse.exchange(true, std::memory_order_acquire)) {}
    ~LinkUse() {
        if (Held) Link.InUse.store(false, std::memory_order_release);
    }
    LinkUse(const LinkUse&) = delete;
    LinkUse& operator=(const LinkUse&) = delete;

private:
    LinkState& Link;

public:
    const bool Held;
};

// The settings an exchange on L runs with, and the handler for its
// keep-alive bytes.
Settings EffectiveSettings(const LinkState& L);
Handler EffectiveHandler(const LinkState& L);
// The process-wide trace, for what happens before a link exists.
std::shared_ptr<TraceFile> DefaultTrace();

// The open link of a handle, or null.
LinkRef FindLink(int Handle);

// Registers an opened endpoint: the handle, or KL_ERR_TOO_MANY when as many
// links as allowed are open (the endpoint is closed then).
int AddLink(const TransportOps* Ops, Endpoint End, int Port, const std::string& What,
            const std::string& Place);

// Notes L's last frame, its outcome and sequence counter under its place,
// where the next link opened to that place takes them over.
void RememberFrame(const LinkState& L);

// True while L's last frame is still the last one sent to its place with
// its outcome unknown (always, for an in-process printer's link).
bool PlaceStillAt(const LinkState& L);

// Notes the system's error of a failure on L.
void NoteSystemError(LinkState& L);

}  // namespace korvalink
