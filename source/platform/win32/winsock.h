// Winsock wants one WSAStartup before the first socket call; both socket
// layers ask here. Private to win32/.
#pragma once

namespace platform {
namespace win32 {

// True once the socket library is started (the first call starts it).
bool StartWinsock();

}  // namespace win32
}  // namespace platform
