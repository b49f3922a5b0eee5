// Serial ports and pseudo-terminals, through the platform's termios layer.
#include "link/transport.h"
#include "platform/serial.h"

namespace korvalink {

namespace {

int Code(int R) {
    if (R >= 0) return R;
    return R == platform::PLATFORM_GONE ? TRANSPORT_GONE : TRANSPORT_FAILED;
}

int Read(Endpoint& E, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return Code(platform::SerialRead(E.Fd, Buffer, Max, TimeoutMs));
}

int Write(Endpoint& E, const unsigned char* Data, size_t Len) {
    return Code(platform::SerialWrite(E.Fd, Data, Len));
}

int SetSpeed(Endpoint& E, long Baud) {
    if (platform::SerialSetSpeed(E.Fd, Baud) != 0) return TRANSPORT_FAILED;
    platform::SerialFlush(E.Fd);  // bytes read at the old speed are noise
    return 0;
}

void Close(Endpoint& E) {
    platform::SerialClose(E.Fd);
    E.Fd = -1;
}

}  // namespace

const TransportOps SerialTransport = {"serial", Read, Write, SetSpeed, Close};

}  // namespace korvalink
