// Windows has no pseudo-terminals to offer a host as a serial port: the
// simulator's pty front end is a POSIX one, and here every call fails;
// korva-sim offers --tcp alone.
#include "platform/pty.h"

namespace platform {

bool PtyAvailable() { return false; }
Handle PtyOpen(bool) { return PLATFORM_ERROR; }
int PtySlaveName(Handle, char*, size_t) { return PLATFORM_ERROR; }
int PtyRead(Handle, unsigned char*, size_t, int) { return PLATFORM_ERROR; }
int PtyWrite(Handle, const unsigned char*, size_t) { return PLATFORM_ERROR; }
int PtyWriteSome(Handle, const unsigned char*, size_t) { return PLATFORM_ERROR; }
long PtyPeerSpeed(Handle) { return PLATFORM_ERROR; }
void PtyClose(Handle) {}

}  // namespace platform
