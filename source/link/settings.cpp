// Process-wide settings of the library: the bench drives one link at a time.
#include "linkstate.h"
#include "trace.h"

namespace korvalink {

namespace {

// First byte: a printer starts answering (or sends DC2/DC4) well within a
// second; short enough that detection over eight speeds stays quick. Between
// bytes: generous for 1200 baud (8 ms a byte). Keep-alive: printers repeat
// DC2/DC4 about every second while busy.
Settings Current = {3, 0, 0, nullptr, {1000, 300, 5000}};

}  // namespace

Settings& CurrentSettings() { return Current; }

Timeouts GetTimeouts() { return Current.Wait; }

void SetTimeouts(const Timeouts& T) {
    if (T.FirstByte > 0) Current.Wait.FirstByte = T.FirstByte;
    if (T.InterByte > 0) Current.Wait.InterByte = T.InterByte;
    if (T.KeepAlive > 0) Current.Wait.KeepAlive = T.KeepAlive;
}

}  // namespace korvalink

using namespace korvalink;

int SetFileLog(const char* Path) { return TraceOpen(Path); }

void SetKeepAliveHandler(KeepAliveHandlerFn Handler) { Current.KeepAlive = Handler; }

int SetModoEpson(int On) {
    int previous = Current.Epson;
    Current.Epson = On ? 1 : 0;
    return previous;
}

int SetCommandRetries(int Count) {
    int previous = Current.Retries;
    if (Count >= 1) Current.Retries = Count;
    return previous;
}

int ProtocolMode(int Mode) {
    int previous = Current.Protocol;
    Current.Protocol = Mode ? 255 : 0;
    return previous;
}
