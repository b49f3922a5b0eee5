// Windows has no pseudo-terminals to offer a host as a serial port: the
// simulator's pty front end is a POSIX one, and here every call fails, so
// "korva-sim --pty" says it could not create one (--tcp serves instead).
#include "platform/pty.h"

namespace platform {

Handle PtyOpen(bool) { return PLATFORM_ERROR; }
int PtySlaveName(Handle, char*, size_t) { return PLATFORM_ERROR; }
int PtyRead(Handle, unsigned char*, size_t, int) { return PLATFORM_ERROR; }
int PtyWrite(Handle, const unsigned char*, size_t) { return PLATFORM_ERROR; }
int PtyWriteSome(Handle, const unsigned char*, size_t) { return PLATFORM_ERROR; }
long PtyPeerSpeed(Handle) { return PLATFORM_ERROR; }
void PtyClose(Handle) {}

}  // namespace platform
