// GetLastError, or WSAGetLastError for the socket calls (the resolver sets
// it too), with the system's own text.
#include "platform/syserror.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdio>

namespace platform {

void ClearSystemError() {
    WSASetLastError(0);
    SetLastError(0);
}

int LastSystemError(char* Text, size_t Size) {
    int code = WSAGetLastError();
    if (code == 0) code = static_cast<int>(GetLastError());
    if (Text != nullptr && Size > 0) {
        Text[0] = 0;
        if (code != 0) {
            DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                     static_cast<DWORD>(code), 0, Text, static_cast<DWORD>(Size), nullptr);
            // The system's text ends with a line break.
            while (n > 0 && (Text[n - 1] == '\n' || Text[n - 1] == '\r' || Text[n - 1] == ' ')) Text[--n] = 0;
            if (n == 0) std::snprintf(Text, Size, "error %d", code);
        }
    }
    return code;
}

}  // namespace platform
