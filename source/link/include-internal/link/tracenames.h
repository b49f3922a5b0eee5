// How the link trace writes bytes and stamps its lines, shared by the trace
// itself and by the programs that read traces back.
//
//   DDMMYY-HHMMSS.mmm: korvalink H <event>
#pragma once
#include <string>

namespace korvalink {

// The word after the time stamp that marks a line as the link's own; since
// traces carry the process, it is followed by "[PID]".
extern const char TraceTag[];

// What a line tells after its handle, as the link writes it and the trace
// reader reads it: both take the words from here.
enum TraceWord {
    TW_BAD,            // "< bad " and the bytes of a damaged frame received
    TW_SENT,           // "> " and the bytes sent
    TW_RECEIVED,       // "< " and a good frame or a control byte received
    TW_SKIPPED,        // "skipped N bytes: " and a sample of the noise
    TW_DROPPED,        // "dropped N stale bytes"
    TW_EARLIER,        // an answer to an earlier frame, ignored
    TW_MALFORMED,      // an answer that does not parse
    TW_CUT_BY_NEW,     // a frame cut short by a new one
    TW_TIMEOUT_NOISE,  // the wait ended with only noise
    TW_TIMEOUT,        // the wait ended with nothing
    TW_CUT_SHORT,      // the wait ended inside an answer
    TW_ABANDONED,      // the wait was given up
    TW_REPEAT,         // RepetirPaqueteFiscal
    TW_REPEAT_REFUSED, // RepetirPaqueteFiscal past the printer's window
    TW_SPEED_FAILED,   // the port refused the new speed
    TW_SPEED,          // "speed N"
    TW_CLOSE,          // the link closed
    TW_GONE,           // the peer went away
    TW_WRITE_FAILED,   // bytes could not be written
    TW_RESULT,         // "result N", what the exchange answered
    TW_OPEN,           // "open WHAT", "open WHAT failed", "open WHAT refused: ..."
    TW_CONNECT,        // "connect WHAT failed"
    TW_NONE
};

struct TraceWordRow {
    TraceWord Word;
    const char* Text;
    bool Prefix;  // something follows the words
};

// Every event's words; where one begins another the longer comes first.
// Ended by TW_NONE.
extern const TraceWordRow TraceWords[];

// The words of one event.
const char* TraceWordText(TraceWord Word);

// "<STX>", "<FS>"... for control bytes, "<hh>" for other non-printable
// bytes and for '<' itself, printable ASCII as it is (the trace's own).
std::string NameBytes(const std::string& Bytes);

// The reverse: the bytes a named text stands for. False when the text holds
// a name the trace never writes (it is then not a trace's); Bytes has what
// was read up to there.
bool ReadNamedBytes(const char* Text, size_t Len, std::string* Bytes);

}  // namespace korvalink
