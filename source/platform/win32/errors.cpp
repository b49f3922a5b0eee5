// Windows gives its messages in the user's language through FormatMessage;
// the C library's errno texts exist only in English: the tree's Spanish
// table stands for them.
#include "platform/errors.h"

#include <windows.h>

#include <cstring>

#include "errnotext.h"
#include "wide.h"

namespace platform {

std::string ErrnoWords(int Errno) {
    if (const char* Spanish = SpanishErrnoText(Errno)) return Spanish;
    // strerror_s: into a buffer of this call's own, as on every system.
    char Text[256] = "";
    if (strerror_s(Text, sizeof Text, Errno) != 0) return "error " + std::to_string(Errno);
    return Text;
}

std::string SystemErrorWords(int Code) {
    wchar_t* Buffer = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(Code), 0,
                             reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
    std::string Text = n > 0 && Buffer != nullptr ? win32::Utf8(Buffer) : "";
    if (Buffer != nullptr) LocalFree(Buffer);
    // The system's sentences end in a full stop and a line break.
    while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r' || Text.back() == ' ' ||
                             Text.back() == '.'))
        Text.pop_back();
    return Text;
}

}  // namespace platform
