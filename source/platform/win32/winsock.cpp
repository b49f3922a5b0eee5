#include "winsock.h"

#include <winsock2.h>

namespace platform {
namespace win32 {

bool StartWinsock() {
    // A function-local static: started once even with several threads.
    static const bool Started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return Started;
}

}  // namespace win32
}  // namespace platform
