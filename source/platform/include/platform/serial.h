// Serial ports: raw 8N1 byte streams.
//
// Plain functions over the platform's handle. Reads and writes answer
// PLATFORM_GONE when the far end vanished (end of file, a pseudo-terminal
// whose other side closed, hang-up), so a caller never waits on a dead line.
#pragma once
#include "platform/handle.h"
#include <cstddef>
#include <string>
#include "platform/result.h"

namespace platform {

// Opens a device path raw 8N1 at 9600 baud without making it the controlling
// terminal. Answers the descriptor, or PLATFORM_ERROR.
Handle SerialOpen(const char* Path);

// Sets input and output speed; PLATFORM_BAD_SPEED for an unknown rate.
int SerialSetSpeed(Handle Fd, long Baud);

// Answers the output speed in baud, or PLATFORM_ERROR.
long SerialGetSpeed(Handle Fd);

// Writes every byte: 0, PLATFORM_GONE or PLATFORM_ERROR (also when the line
// accepts nothing for ten seconds).
int SerialWrite(Handle Fd, const unsigned char* Data, size_t Len);

// Reads what is there, waiting up to TimeoutMs for the first byte: the count,
// PLATFORM_TIMEOUT, PLATFORM_GONE or PLATFORM_ERROR.
int SerialRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs);

// Drops bytes received and not yet read, and bytes not yet sent.
void SerialFlush(Handle Fd);

void SerialClose(Handle Fd);

// True when Baud is a rate the serial layer can set.
bool SerialKnownSpeed(long Baud);

// The device path of serial port Number (1 for the first) as this system
// names it, into Buffer (NUL-terminated): 0, or PLATFORM_ERROR when it does
// not fit.
int SerialPortName(int Number, char* Buffer, size_t Size);

// The port number Text names in this system's own spelling of a port
// ("COM5", "com5" on Windows), or 0 when it is not such a name (POSIX has
// none: a port there is a number or a device path).
int SerialPortNumber(const char* Text);

// The name a user knows port Number by ("COM5"; "/dev/ttyS4").
std::string SerialPortShownName(int Number);

// One line that tells a technician where to look when a port does not
// open: the Device Manager on Windows, the dialout group on Linux.
const char* SerialPortAdvice();

// True when Path names a device directly (what SerialOpen takes as it is),
// rather than a port number, an address or a simulated printer.
bool IsDevicePath(const char* Path);

}  // namespace platform
