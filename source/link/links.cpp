// The table of open links and the calls that open and close them.
#include <cstdio>
#include <map>

#include "linkstate.h"
#include "trace.h"
#include "platform/clock.h"
#include "platform/serial.h"
#include "platform/socket.h"

namespace korvalink {

namespace {

LinkState Links[MaxLinks];

const int DefaultConnectMs = 15000;

// What this process last sent to each place. After a link is lost (-7) the
// caller closes it and opens the place again; the frame whose answer the old
// link lost must still be there to repeat, with its sequence byte, and the
// next new command must not reuse that byte.
struct SentThere {
    std::string Frame;
    unsigned char Counter;  // the link's sequence counter, classic range
};
std::map<std::string, SentThere> LastSent;

// A sequence start that differs from run to run: a printer that still
// remembers the last byte of a previous run must not take our first command
// for a repetition of its last one.
unsigned char FirstSeq(int Handle) {
    unsigned long long t = platform::MonotonicMicrosecs();
    unsigned span = SeqLast - SeqFirst + 1;
    return static_cast<unsigned char>(SeqFirst + (t + Handle * 37u) % span);
}

}  // namespace

LinkState* FindLink(int Handle) {
    if (Handle < 0 || Handle >= MaxLinks || !Links[Handle].Open) return nullptr;
    return &Links[Handle];
}

int AddLink(const TransportOps* Ops, Endpoint End, int Port, const std::string& What) {
    for (int h = 0; h < MaxLinks; ++h) {
        LinkState& L = Links[h];
        if (L.Open) continue;
        L = LinkState();
        L.Open = true;
        L.Ops = Ops;
        L.End = End;
        L.Port = Port;
        L.Baud = 9600;
        L.Seq = FirstSeq(h);
        L.HasAnswer = false;
        L.FiscalStatus = L.PrinterStatus = 0;
        L.Sent = L.Received = L.Command = 0;
        // An in-process printer is a new printer with every link.
        if (Ops != &PeerTransport) L.Place = std::string(Ops->Name) + " " + What;
        auto known = LastSent.find(L.Place);
        if (known != LastSent.end()) {
            L.LastFrame = known->second.Frame;
            L.Seq = known->second.Counter;
        }
        TraceEvent(h, std::string("open ") + Ops->Name + " " + What);
        return h;
    }
    Ops->Close(End);
    TraceEvent(-1, "open " + What + " refused: too many links");
    return KL_ERR_OPEN;
}

void RememberFrame(const LinkState& L) {
    if (!L.Place.empty()) LastSent[L.Place] = SentThere{L.LastFrame, L.Seq};
}

}  // namespace korvalink

using namespace korvalink;

int OpenDeviceFiscal(const char* Path, int Mode) {
    (void)Mode;
    if (Path == nullptr || *Path == 0) return KL_ERR_ARGUMENT;
    platform::Handle fd = platform::SerialOpen(Path);
    if (fd < 0) {
        TraceEvent(-1, std::string("open ") + Path + " failed");
        return KL_ERR_OPEN;
    }
    Endpoint e = {fd, nullptr};
    return AddLink(&SerialTransport, e, 0, Path);
}

int OpenComFiscal(int Port, int Mode) {
    if (Port < 1 || Port > 256) return KL_ERR_ARGUMENT;
    char path[32];
    if (platform::SerialPortName(Port, path, sizeof path) < 0) return KL_ERR_ARGUMENT;
    int h = OpenDeviceFiscal(path, Mode);
    if (h >= 0) Links[h].Port = Port;
    return h;
}

int OpenTcpFiscal(const char* Host, int Port, int TimeoutMs, int Mode) {
    (void)Mode;
    if (Host == nullptr || *Host == 0 || Port <= 0 || Port > 65535) return KL_ERR_ARGUMENT;
    platform::Handle fd = platform::SocketConnect(Host, Port, TimeoutMs > 0 ? TimeoutMs : DefaultConnectMs);
    char what[300];
    std::snprintf(what, sizeof what, "%.255s:%d", Host, Port);
    if (fd < 0) {
        TraceEvent(-1, std::string("connect ") + what + " failed");
        return KL_ERR_CONNECT;
    }
    Endpoint e = {fd, nullptr};
    return AddLink(&TcpTransport, e, Port, what);
}

int korvalink::OpenPeerFiscal(LinkPeer* Peer) {
    if (Peer == nullptr) return KL_ERR_ARGUMENT;
    Endpoint e = {-1, Peer};
    return AddLink(&PeerTransport, e, 0, "printer");
}

int CloseComFiscal(int Handle) {
    LinkState* L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    // Marked closed first: a keep-alive handler that closes the link from
    // inside an exchange must find it gone when the exchange resumes.
    L->Open = false;
    L->Ops->Close(L->End);
    L->Answer.clear();
    TraceEvent(Handle, "close");
    return KL_OK;
}
