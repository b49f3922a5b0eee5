// The ways a link reaches its printer, behind one small table of operations
// so that the exchange logic never knows which one it drives.
#pragma once
#include <cstddef>
#include "korvalink.hpp"
#include "platform/handle.h"

namespace korvalink {

// What a transport holds: the platform's handle of a line, or an in-process
// printer.
struct Endpoint {
    platform::Handle Fd;
    LinkPeer* Peer;
};

enum {
    TRANSPORT_GONE = -1,   // the far end vanished
    TRANSPORT_FAILED = -2  // the call failed for another reason
};

struct TransportOps {
    const char* Name;
    // The count read, 0 when TimeoutMs passed with nothing, or a code above.
    int (*Read)(Endpoint& E, unsigned char* Buffer, size_t Max, int TimeoutMs);
    // 0 when every byte went, or a code above.
    int (*Write)(Endpoint& E, const unsigned char* Data, size_t Len);
    // 0, or TRANSPORT_FAILED.
    int (*SetSpeed)(Endpoint& E, long Baud);
    void (*Close)(Endpoint& E);
};

extern const TransportOps SerialTransport;
extern const TransportOps TcpTransport;
extern const TransportOps PeerTransport;

}  // namespace korvalink
