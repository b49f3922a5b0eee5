// The table of open links and the calls that open and close them. Handles
// count up and are never given out again while the process lives (short of
// two thousand million opens), so a stale handle finds nothing.
#include <climits>
#include <cstdio>
#include <map>
#include <mutex>

#include "link/tracenames.h"
#include "linkstate.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "platform/socket.h"
#include "platform/syserror.h"

namespace korvalink {

namespace {

const int DefaultConnectMs = 15000;

// What this process last sent to each place. After a link is lost (-7) the
// caller closes it and opens the place again; the frame whose answer the old
// link lost must still be there to repeat, with its sequence byte, and the
// next new command must not reuse that byte.
struct SentThere {
    std::string Frame;
    bool Unknown;           // its outcome is unknown: it may be repeated
    unsigned char Counter;  // the link's sequence counter, classic range
    long long HeardAtMs;    // the printer's last word on it, as the link heard it
};

struct Table {
    std::mutex Guard;
    std::map<int, LinkRef> Links;
    int Next = 0;
    std::map<std::string, SentThere> LastSent;
};

// Never destroyed: links still open at exit stay open for the system to
// close, and a handler running on another thread at exit finds the table.
Table& Links() {
    static Table* t = new Table;
    return *t;
}

// The failed open of the calling thread, for KorvaLinkOpenError.
thread_local int OpenSysCode = 0;
thread_local char OpenSysText[160];

void NoteOpenError() {
    OpenSysCode = platform::LastSystemError(OpenSysText, sizeof OpenSysText);
}

// Each open starts with no error of an earlier one: a refusal for a bad
// argument has no system error behind it.
void ClearOpenError() {
    OpenSysCode = 0;
    OpenSysText[0] = 0;
}

// A sequence start that differs from run to run: a printer that still
// remembers the last byte of a previous run must not take our first command
// for a repetition of its last one.
unsigned char FirstSeq(int Handle) {
    unsigned long long t = platform::MonotonicMicrosecs();
    unsigned span = SeqLast - SeqFirst + 1;
    return static_cast<unsigned char>(SeqFirst + (t + static_cast<unsigned>(Handle) * 37u) % span);
}

// The next handle not in use, counting on from the last one given.
int TakeHandle(Table& T) {
    for (;;) {
        int h = T.Next;
        T.Next = T.Next == INT_MAX ? 0 : T.Next + 1;
        if (T.Links.find(h) == T.Links.end()) return h;
    }
}

}  // namespace

LinkState::LinkState()
    : Handle(-1), Open(false), AbandonAsked(false), InUse(false), Ops(nullptr), End{platform::Handle(-1), nullptr},
      Port(0), Baud(9600), Seq(SeqFirst), HasAnswer(false), FiscalStatus(0), PrinterStatus(0),
      Sent(0), Received(0), Command(0), Unknown(false), HeardAtMs(0),
      Own{-1, -1, -1, {0, 0, 0}, 0, false, nullptr, nullptr, nullptr, nullptr, nullptr}, SysCode(0) {}

LinkState::~LinkState() {
    if (Ops != nullptr) Ops->Close(End);
}

LinkRef FindLink(int Handle) {
    Table& t = Links();
    std::lock_guard<std::mutex> hold(t.Guard);
    auto found = t.Links.find(Handle);
    return found == t.Links.end() ? nullptr : found->second;
}

int AddLink(const TransportOps* Ops, Endpoint End, int Port, const std::string& What,
            const std::string& Place) {
    LinkRef L = std::make_shared<LinkState>();
    L->Ops = Ops;
    L->End = End;
    L->Port = Port;
    L->Place = Place;
    L->Open = true;
    // Set before the handle is given: from then on only the call holding
    // the link writes it.
    L->Trace = EffectiveSettings(*L).Trace;
    Table& t = Links();
    {
        std::lock_guard<std::mutex> hold(t.Guard);
        if (t.Links.size() >= static_cast<size_t>(MaxLinks)) {
            L.reset();  // closes the endpoint
            TraceEvent(DefaultTrace().get(), -1, TraceWordText(TW_OPEN) + What + " refused: too many links");
            return KL_ERR_TOO_MANY;
        }
        L->Handle = TakeHandle(t);
        L->Seq = FirstSeq(L->Handle);
        auto known = Place.empty() ? t.LastSent.end() : t.LastSent.find(Place);
        if (known != t.LastSent.end()) {
            L->LastFrame = known->second.Frame;
            L->Unknown = known->second.Unknown;
            L->Seq = known->second.Counter;
            L->HeardAtMs = known->second.HeardAtMs;
        }
        t.Links[L->Handle] = L;
    }
    TraceEvent(EffectiveSettings(*L).Trace.get(), L->Handle, TraceWordText(TW_OPEN) + std::string(Ops->Name) + " " + What);
    return L->Handle;
}

void RememberFrame(const LinkState& L) {
    if (L.Place.empty()) return;
    Table& t = Links();
    std::lock_guard<std::mutex> hold(t.Guard);
    t.LastSent[L.Place] = SentThere{L.LastFrame, L.Unknown, L.Seq, L.HeardAtMs};
}

bool PlaceStillAt(const LinkState& L) {
    if (L.Place.empty()) return true;
    Table& t = Links();
    std::lock_guard<std::mutex> hold(t.Guard);
    auto known = t.LastSent.find(L.Place);
    return known != t.LastSent.end() && known->second.Unknown && known->second.Frame == L.LastFrame;
}

void NoteSystemError(LinkState& L) {
    char text[160];
    L.SysCode = platform::LastSystemError(text, sizeof text);
    L.SysText = text;
}

}  // namespace korvalink

using namespace korvalink;

namespace {

int OpenDevice(const char* Path, int Port) {
    ClearOpenError();
    if (Path == nullptr || *Path == 0) return KL_ERR_ARGUMENT;
    platform::ClearSystemError();
    platform::Handle fd = platform::SerialOpen(Path);
    if (fd < 0) {
        NoteOpenError();
        TraceEvent(DefaultTrace().get(), -1, TraceWordText(TW_OPEN) + std::string(Path) + " failed");
        return KL_ERR_OPEN;
    }
    Endpoint e = {fd, nullptr};
    // Two spellings of one device are one place.
    std::string place = std::string(SerialTransport.Name) + " " + platform::CanonicalPath(Path);
    return AddLink(&SerialTransport, e, Port, Path, place);
}

}  // namespace

int KORVALINK_CALL OpenDeviceFiscal(const char* Path, int Mode) {
    (void)Mode;
    return OpenDevice(Path, 0);
}

int KORVALINK_CALL OpenComFiscal(int Port, int Mode) {
    (void)Mode;
    ClearOpenError();
    if (Port < 1 || Port > 256) return KL_ERR_ARGUMENT;
    char path[32];
    if (platform::SerialPortName(Port, path, sizeof path) < 0) return KL_ERR_ARGUMENT;
    return OpenDevice(path, Port);
}

int KORVALINK_CALL OpenTcpFiscal(const char* Host, int Port, int TimeoutMs, int Mode) {
    (void)Mode;
    ClearOpenError();
    if (Host == nullptr || *Host == 0 || Port <= 0 || Port > 65535) return KL_ERR_ARGUMENT;
    platform::ClearSystemError();
    platform::Handle fd = platform::SocketConnect(Host, Port, TimeoutMs > 0 ? TimeoutMs : DefaultConnectMs);
    char what[300];
    std::snprintf(what, sizeof what, "%.255s:%d", Host, Port);
    if (fd < 0) {
        NoteOpenError();
        TraceEvent(DefaultTrace().get(), -1, TraceWordText(TW_CONNECT) + std::string(what) + " failed");
        return KL_ERR_CONNECT;
    }
    // The place is the address connected to, however the host was spelled.
    char peer[96];
    platform::SocketPeerName(fd, peer, sizeof peer);
    std::string place = std::string(TcpTransport.Name) + " " + (peer[0] != '?' ? peer : what);
    Endpoint e = {fd, nullptr};
    return AddLink(&TcpTransport, e, Port, what, place);
}

int korvalink::OpenPeerFiscal(LinkPeer* Peer) { return OpenPeerFiscal(Peer, nullptr); }

int korvalink::OpenPeerFiscal(LinkPeer* Peer, const char* Place) {
    ClearOpenError();
    if (Peer == nullptr) return KL_ERR_ARGUMENT;
    Endpoint e = {-1, Peer};
    // Without a place an in-process printer is a new printer with every
    // link; with one, a printer that outlives its links.
    std::string place = Place != nullptr ? std::string(PeerTransport.Name) + " " + Place : std::string();
    return AddLink(&PeerTransport, e, 0, Place != nullptr ? Place : "printer", place);
}

int KORVALINK_CALL CloseComFiscal(int Handle) {
    LinkRef L;
    {
        Table& t = Links();
        std::lock_guard<std::mutex> hold(t.Guard);
        auto found = t.Links.find(Handle);
        if (found == t.Links.end()) return KL_ERR_HANDLE;
        L = found->second;
        t.Links.erase(found);
    }
    // An exchange waiting on the link (this thread's handler, or another
    // thread) sees it closed when it wakes; the endpoint closes with the
    // last reference.
    // The trace as the settings give it now: the exchange's own copy
    // belongs to the call that holds the link.
    L->Open = false;
    TraceEvent(EffectiveSettings(*L).Trace.get(), Handle, TraceWordText(TW_CLOSE));
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkOpenError(int* Code, char* Buffer, int Size) {
    if (Size < 0 || (Buffer == nullptr && Size > 0)) return KL_ERR_ARGUMENT;
    if (Code != nullptr) *Code = OpenSysCode;
    if (Buffer != nullptr && Size > 0) std::snprintf(Buffer, static_cast<size_t>(Size), "%s", OpenSysCode ? OpenSysText : "");
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSystemError(int Handle, int* Code, char* Buffer, int Size) {
    LinkRef L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    if (Size < 0 || (Buffer == nullptr && Size > 0)) return KL_ERR_ARGUMENT;
    // The exchange in course writes them.
    LinkUse use(*L);
    if (!use.Held) return KL_ERR_BUSY;
    if (Code != nullptr) *Code = L->SysCode;
    if (Buffer != nullptr && Size > 0) std::snprintf(Buffer, static_cast<size_t>(Size), "%s", L->SysText.c_str());
    return KL_OK;
}
