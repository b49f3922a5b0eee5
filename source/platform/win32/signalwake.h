// The event the ending signals set, for the waits of the Win32 backend to
// wait on beside their own handle. Private to win32/.
#pragma once
#include <windows.h>

namespace platform {
namespace win32 {

// Null when no signal handling is installed or the exit path already runs.
HANDLE SignalWakeEvent();

}  // namespace win32
}  // namespace platform
