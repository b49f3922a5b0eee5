// The read end of the pipe the ending signals write to, for the waits of
// the POSIX backend to poll beside their own descriptor. Private to posix/.
#pragma once

namespace platform {
namespace posix {

// -1 when no signal handling is installed or the exit path already runs.
int SignalWakeFd();

}  // namespace posix
}  // namespace platform
