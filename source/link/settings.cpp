// The settings: the process-wide values (the bench's calls, for every link
// that has none of its own) and each link's own. One lock guards both; an
// exchange takes its copy once, when it starts.
#include <mutex>

#include "linkstate.h"

namespace korvalink {

namespace {

// First byte: a printer starts answering (or sends DC2/DC4) well within a
// second; short enough that detection over eight speeds stays quick. Between
// bytes: generous for 1200 baud (8 ms a byte). Keep-alive: printers repeat
// DC2/DC4 about every second while busy.
struct Defaults {
    // Setters that change a link's Own settings take this mutex too, through OnLink and
    // KorvaLinkSetFileLog. EffectiveSettings therefore never reads a half-changed set.
    std::mutex Guard;
    int Retries = 3;
    int Epson = 0;
    int Protocol = 0;
    // Given in the order FirstByte, InterByte, KeepAlive, as Overlay uses them: 1000 ms, 300 ms
    // and 5000 ms.
    Timeouts Wait = {1000, 300, 5000};
    std::shared_ptr<TraceFile> Trace;
    KeepAliveHandlerFn Plain = nullptr;
    KeepAliveHandlerExFn Ex = nullptr;
    void* User = nullptr;
};

Defaults& Current() {
    // The function-local static is initialised once, even when several threads make the first call
    // together.
    static Defaults* d = new Defaults;  // outlives links closed at exit
    return *d;
}

const int MaxRetries = 100;
const int MaxTimeoutMs = 3600000;

// A negative own value follows the process value, so 0 is a real own choice. For example, own
// Epson 0 with process Epson 1 gives 0. PickMs treats 0 as "follow" too, because a zero timeout is
// never a setting: own FirstByte 0 with default 1000 gives 1000.
int Pick(int Own, int Default) { return Own >= 0 ? Own : Default; }
int PickMs(int Own, int Default) { return Own > 0 ? Own : Default; }

// Each value must lie in 0..3600000 ms, inclusive. 0 passes because Overlay reads it as "leave
// this one as it is".
bool TimeoutsValid(int First, int Inter, int KeepAlive) {
    int v[] = {First, Inter, KeepAlive};
    for (int x : v)
        if (x < 0 || x > MaxTimeoutMs) return false;
    return true;
}

// Only positive values replace a field: (0, 500, 0) changes InterByte alone. Once a link's own
// timeout has been set, no call here makes it follow the process value again.
void Overlay(Timeouts& T, int First, int Inter, int KeepAlive) {
    if (First > 0) T.FirstByte = First;
    if (Inter > 0) T.InterByte = Inter;
    if (KeepAlive > 0) T.KeepAlive = KeepAlive;
}

// Runs Change on the open link Handle under the lock: its answer, or
// KL_ERR_HANDLE.
template <class F>
int OnLink(int Handle, F Change) {
    // The shared reference keeps the LinkState alive while Change runs, even if the link is closed
    // meanwhile.
    LinkRef L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    std::lock_guard<std::mutex> hold(Current().Guard);
    return Change(*L);
}

}  // namespace

// Runs under the lock, so one exchange gets a consistent copy and later setter calls do not reach
// it. An own repeat window of 0 means the printer's whole 30000 ms.
Settings EffectiveSettings(const LinkState& L) {
    Defaults& d = Current();
    std::lock_guard<std::mutex> hold(d.Guard);
    const OwnSettings& o = L.Own;
    Settings s;
    s.Retries = Pick(o.Retries, d.Retries);
    s.Epson = Pick(o.Epson, d.Epson);
    s.Protocol = Pick(o.Protocol, d.Protocol);
    s.Wait.FirstByte = PickMs(o.Wait.FirstByte, d.Wait.FirstByte);
    s.Wait.InterByte = PickMs(o.Wait.InterByte, d.Wait.InterByte);
    s.Wait.KeepAlive = PickMs(o.Wait.KeepAlive, d.Wait.KeepAlive);
    s.RepeatWindowMs = o.RepeatWindowMs > 0 ? o.RepeatWindowMs : RepeatWindowMaxMs;
    // OwnTrace, not a non-null Trace, decides whether the link uses its own trace.
    s.Trace = o.OwnTrace ? o.Trace : d.Trace;
    // A fresh handler node is put in front of the chosen trace on each call. The program's log
    // gets each line, and the file trace still gets it through Next.
    if (o.Log != nullptr) s.Trace = TraceHandler(o.Log, o.LogUser, s.Trace);
    return s;
}

Handler EffectiveHandler(const LinkState& L) {
    Defaults& d = Current();
    std::lock_guard<std::mutex> hold(d.Guard);
    // A link's own handler replaces the process handlers entirely. Otherwise at most one of Plain
    // and Ex is set, because each setter clears the other.
    if (L.Own.Handler != nullptr) return Handler{L.Own.Handler, nullptr, nullptr, L.Own.HandlerUser};
    return Handler{nullptr, d.Plain, d.Ex, d.User};
}

std::shared_ptr<TraceFile> DefaultTrace() {
    Defaults& d = Current();
    std::lock_guard<std::mutex> hold(d.Guard);
    return d.Trace;
}

Timeouts GetTimeouts() {
    std::lock_guard<std::mutex> hold(Current().Guard);
    return Current().Wait;
}

// Fields that are zero or negative keep their current values.
void SetTimeouts(const Timeouts& T) {
    std::lock_guard<std::mutex> hold(Current().Guard);
    Overlay(Current().Wait, T.FirstByte, T.InterByte, T.KeepAlive);
}

}  // namespace korvalink

using namespace korvalink;

// The file is opened before taking the lock. If the open fails, the process trace is still
// replaced by null, and the error is returned. A null or empty path turns the trace off and
// returns KL_OK.
int KORVALINK_CALL SetFileLog(const char* Path) {
    int result = KL_OK;
    std::shared_ptr<TraceFile> t = TraceOpen(Path, &result);
    std::lock_guard<std::mutex> hold(Current().Guard);
    Current().Trace = t;  // the old file closes when its last link lets it go
    return result;
}

void KORVALINK_CALL SetKeepAliveHandler(KeepAliveHandlerFn Handler) {
    std::lock_guard<std::mutex> hold(Current().Guard);
    Current().Plain = Handler;
    Current().Ex = nullptr;
    Current().User = nullptr;
}

void KORVALINK_CALL SetKeepAliveHandlerEx(KeepAliveHandlerExFn Handler, void* User) {
    std::lock_guard<std::mutex> hold(Current().Guard);
    Current().Plain = nullptr;
    Current().Ex = Handler;
    // User is kept only together with a handler, so clearing the handler also drops the user
    // pointer.
    Current().User = Handler != nullptr ? User : nullptr;
}

int KORVALINK_CALL SetModoEpson(int On) {
    std::lock_guard<std::mutex> hold(Current().Guard);
    int previous = Current().Epson;
    // Any nonzero On is stored as 1. The previous value is returned.
    Current().Epson = On ? 1 : 0;
    return previous;
}

int KORVALINK_CALL SetCommandRetries(int Count) {
    std::lock_guard<std::mutex> hold(Current().Guard);
    int previous = Current().Retries;
    // The legacy call answers the count in every case: one outside the
    // range changes nothing, as KorvaLinkSetRetries refuses it.
    if (Count >= 1 && Count <= MaxRetries) Current().Retries = Count;
    return previous;
}

int KORVALINK_CALL ProtocolMode(int Mode) {
    std::lock_guard<std::mutex> hold(Current().Guard);
    int previous = Current().Protocol;
    // Any nonzero Mode is stored as 255, the new protocol. The per-link call instead accepts only
    // 0 or 255.
    Current().Protocol = Mode ? 255 : 0;
    return previous;
}

// The values are checked before locking. Zero fields stay as they are: (2000, 0, 0) on the
// defaults gives {2000, 300, 5000}.
int KORVALINK_CALL KorvaLinkSetDefaultTimeouts(int FirstByteMs, int InterByteMs, int KeepAliveMs) {
    if (!TimeoutsValid(FirstByteMs, InterByteMs, KeepAliveMs)) return KL_ERR_ARGUMENT;
    std::lock_guard<std::mutex> hold(Current().Guard);
    Overlay(Current().Wait, FirstByteMs, InterByteMs, KeepAliveMs);
    return KL_OK;
}

// Reports the process values, never any link's. A null pointer skips that value.
int KORVALINK_CALL KorvaLinkGetDefaultTimeouts(int* FirstByteMs, int* InterByteMs, int* KeepAliveMs) {
    Timeouts t = GetTimeouts();
    if (FirstByteMs != nullptr) *FirstByteMs = t.FirstByte;
    if (InterByteMs != nullptr) *InterByteMs = t.InterByte;
    if (KeepAliveMs != nullptr) *KeepAliveMs = t.KeepAlive;
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSetKeepAliveHandler(int Handle, KorvaLinkKeepAliveFn Handler, void* User) {
    return OnLink(Handle, [&](LinkState& L) {
        L.Own.Handler = Handler;
        // A null handler clears the link's own handler, and the link falls back to the process
        // handler.
        L.Own.HandlerUser = Handler != nullptr ? User : nullptr;
        return KL_OK;
    });
}

int KORVALINK_CALL KorvaLinkSetEpsonMode(int Handle, int On) {
    return OnLink(Handle, [&](LinkState& L) {
        if (On != 0 && On != 1) return static_cast<int>(KL_ERR_ARGUMENT);
        // Returns the value in effect before the call, not just the own one. For example, own -1
        // with process 1 returns 1. From then on the link keeps On whatever the process value
        // does.
        int previous = Pick(L.Own.Epson, Current().Epson);
        L.Own.Epson = On;
        return previous;
    });
}

int KORVALINK_CALL KorvaLinkSetProtocolMode(int Handle, int Mode) {
    return OnLink(Handle, [&](LinkState& L) {
        if (Mode != 0 && Mode != 255) return static_cast<int>(KL_ERR_ARGUMENT);
        int previous = Pick(L.Own.Protocol, Current().Protocol);
        L.Own.Protocol = Mode;
        return previous;
    });
}

int KORVALINK_CALL KorvaLinkSetRetries(int Handle, int Count) {
    return OnLink(Handle, [&](LinkState& L) {
        // Only 1..100 is accepted, the same range SetCommandRetries quietly enforces.
        if (Count < 1 || Count > MaxRetries) return static_cast<int>(KL_ERR_ARGUMENT);
        int previous = Pick(L.Own.Retries, Current().Retries);
        L.Own.Retries = Count;
        return previous;
    });
}

int KORVALINK_CALL KorvaLinkSetTimeouts(int Handle, int FirstByteMs, int InterByteMs, int KeepAliveMs) {
    return OnLink(Handle, [&](LinkState& L) {
        if (!TimeoutsValid(FirstByteMs, InterByteMs, KeepAliveMs)) return static_cast<int>(KL_ERR_ARGUMENT);
        Overlay(L.Own.Wait, FirstByteMs, InterByteMs, KeepAliveMs);
        return static_cast<int>(KL_OK);
    });
}

// Reports what an exchange would use: own positive values, and process values elsewhere.
int KORVALINK_CALL KorvaLinkGetTimeouts(int Handle, int* FirstByteMs, int* InterByteMs, int* KeepAliveMs) {
    LinkRef L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    Timeouts t = EffectiveSettings(*L).Wait;
    if (FirstByteMs != nullptr) *FirstByteMs = t.FirstByte;
    if (InterByteMs != nullptr) *InterByteMs = t.InterByte;
    if (KeepAliveMs != nullptr) *KeepAliveMs = t.KeepAlive;
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSetFileLog(int Handle, const char* Path) {
    LinkRef L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    int result = KL_OK;
    // A failed open returns before the lock and leaves the link's trace as it was. A null or empty
    // path clears the own trace, so the link follows the process trace again.
    std::shared_ptr<TraceFile> t = TraceOpen(Path, &result);
    if (result != KL_OK) return result;
    std::lock_guard<std::mutex> hold(Current().Guard);
    L->Own.OwnTrace = t != nullptr;
    L->Own.Trace = t;
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSetRepeatWindow(int Handle, int Ms) {
    return OnLink(Handle, [&](LinkState& L) {
        if (Ms < 0 || Ms > RepeatWindowMaxMs) return static_cast<int>(KL_ERR_ARGUMENT);
        // An own 0 reports as 30000, the window it stands for. Setting 0 restores the whole
        // window.
        int previous = L.Own.RepeatWindowMs > 0 ? L.Own.RepeatWindowMs : RepeatWindowMaxMs;
        L.Own.RepeatWindowMs = Ms;
        return previous;
    });
}

int KORVALINK_CALL KorvaLinkSetLogHandler(int Handle, KorvaLinkLogFn Handler, void* User) {
    return OnLink(Handle, [&](LinkState& L) {
        L.Own.Log = Handler;
        L.Own.LogUser = Handler != nullptr ? User : nullptr;
        return static_cast<int>(KL_OK);
    });
}
