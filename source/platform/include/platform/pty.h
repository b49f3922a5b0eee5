// Pseudo-terminals: the printer's side of a serial line that a host opens by
// the slave's path. On Linux master and slave share one line setting, so the
// speed the host sets on the slave can be read on the master.
#pragma once
#include "platform/handle.h"
#include <cstddef>
#include "platform/serial.h"

namespace platform {

// Opens a master in raw mode (8N1, 9600). With HoldSlave the slave is kept
// open from this side too, so the master never sees a hang-up while no host
// has the slave open and the slave's settings survive hosts coming and going;
// without it a read answers PLATFORM_GONE once the host closed the slave.
// Answers the master descriptor or PLATFORM_ERROR.
Handle PtyOpen(bool HoldSlave);

// False where the system has no pseudo-terminals (Windows): every call
// here then fails.
bool PtyAvailable();

// Copies the slave's path into Buffer (NUL-terminated): 0 or PLATFORM_ERROR.
int PtySlaveName(Handle Fd, char* Buffer, size_t Size);

// As SerialRead and SerialWrite.
int PtyRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs);
int PtyWrite(Handle Fd, const unsigned char* Data, size_t Len);

// Writes what the line takes now and drops the rest, as a printer's line
// carries its bytes whether or not a host listens: a host that stops reading
// must not stall the printer. 0, PLATFORM_GONE or PLATFORM_ERROR.
int PtyWriteSome(Handle Fd, const unsigned char* Data, size_t Len);

// The line speed the host last set on the slave, or PLATFORM_ERROR.
long PtyPeerSpeed(Handle Fd);

// Closes the master (and the held slave).
void PtyClose(Handle Fd);

}  // namespace platform
