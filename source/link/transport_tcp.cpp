// TCP to an Ethernet-serial converter. The converter owns the serial line's
// speed, so a speed change here has nothing to do.
#include "link/transport.h"
#include "platform/socket.h"

namespace korvalink {

namespace {

int Code(int R) {
    if (R >= 0) return R;
    return R == platform::PLATFORM_GONE ? TRANSPORT_GONE : TRANSPORT_FAILED;
}

int Read(Endpoint& E, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return Code(platform::SocketRead(E.Fd, Buffer, Max, TimeoutMs));
}

int Write(Endpoint& E, const unsigned char* Data, size_t Len) {
    return Code(platform::SocketWrite(E.Fd, Data, Len));
}

int SetSpeed(Endpoint&, long) { return 0; }

void Close(Endpoint& E) {
    platform::SocketClose(E.Fd);
    E.Fd = -1;
}

}  // namespace

const TransportOps TcpTransport = {"tcp", Read, Write, SetSpeed, Close};

}  // namespace korvalink
