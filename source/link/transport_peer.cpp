// A printer living in this process. The link owns it and deletes it on close.
#include "transport.h"

namespace korvalink {

namespace {

int Read(Endpoint& E, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    if (E.Peer == nullptr) return TRANSPORT_GONE;
    int n = E.Peer->Read(Buffer, Max, TimeoutMs);
    if (n < 0) return TRANSPORT_GONE;
    return n > static_cast<int>(Max) ? static_cast<int>(Max) : n;
}

int Write(Endpoint& E, const unsigned char* Data, size_t Len) {
    if (E.Peer == nullptr) return TRANSPORT_GONE;
    E.Peer->Write(Data, Len);
    return 0;
}

int SetSpeed(Endpoint& E, long Baud) {
    if (E.Peer != nullptr) E.Peer->SetSpeed(Baud);
    return 0;
}

void Close(Endpoint& E) {
    delete E.Peer;
    E.Peer = nullptr;
}

}  // namespace

const TransportOps PeerTransport = {"in-process", Read, Write, SetSpeed, Close};

}  // namespace korvalink
