// Printers reached through a platform handle: serial ports and
// pseudo-terminals through the platform's serial layer, or TCP to an Ethernet-serial
// converter. Both answer the platform's codes, mapped here in one place.
#include "transport.h"
#include "platform/serial.h"
#include "platform/socket.h"

namespace korvalink {

namespace {

int Code(int R) {
    if (R >= 0) return R;
    return R == platform::PLATFORM_GONE ? TRANSPORT_GONE : TRANSPORT_FAILED;
}

int SerialRead(Endpoint& E, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return Code(platform::SerialRead(E.Fd, Buffer, Max, TimeoutMs));
}

int SerialWrite(Endpoint& E, const unsigned char* Data, size_t Len) {
    return Code(platform::SerialWrite(E.Fd, Data, Len));
}

int SerialSetSpeed(Endpoint& E, long Baud) {
    if (platform::SerialSetSpeed(E.Fd, Baud) != 0) return TRANSPORT_FAILED;
    platform::SerialFlush(E.Fd);  // bytes read at the old speed are noise
    return 0;
}

void SerialClose(Endpoint& E) {
    platform::SerialClose(E.Fd);
    E.Fd = -1;
}

int TcpRead(Endpoint& E, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return Code(platform::SocketRead(E.Fd, Buffer, Max, TimeoutMs));
}

int TcpWrite(Endpoint& E, const unsigned char* Data, size_t Len) {
    return Code(platform::SocketWrite(E.Fd, Data, Len));
}

// The converter owns the serial line's speed: nothing to do here.
int TcpSetSpeed(Endpoint&, long) { return 0; }

void TcpClose(Endpoint& E) {
    platform::SocketClose(E.Fd);
    E.Fd = -1;
}

}  // namespace

const TransportOps SerialTransport = {"serial", SerialRead, SerialWrite, SerialSetSpeed,
                                      SerialClose};
const TransportOps TcpTransport = {"tcp", TcpRead, TcpWrite, TcpSetSpeed, TcpClose};

}  // namespace korvalink
