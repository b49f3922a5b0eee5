// An open serial line, socket or pseudo-terminal as the system holds it: a
// file descriptor on POSIX, a HANDLE or a SOCKET on Windows. Callers only
// keep it, pass it back and tell a valid one (not negative) from the
// layer's failure codes (result.h), which the opening calls answer instead.
#pragma once
#include <cstdint>

namespace platform {

typedef std::intptr_t Handle;

// No line open.
const Handle NO_HANDLE = -1;

}  // namespace platform
