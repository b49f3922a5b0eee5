// GetLastError, or WSAGetLastError for the socket calls (the resolver sets
// it too), with the system's own text.
#include "platform/syserror.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/errors.h"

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
            // In UTF-8, the tree's spelling, whatever the ANSI code page.
            std::string Words = SystemErrorWords(code);
            if (Words.empty()) std::snprintf(Text, Size, "error %d", code);
            else std::snprintf(Text, Size, "%s", Words.c_str());
        }
    }
    return code;
}

}  // namespace platform
