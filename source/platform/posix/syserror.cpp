// errno, or the resolver's code when a host name did not resolve: the
// resolver does not set errno, and "Success" is no help to anyone.
#include "platform/syserror.h"

#include <netdb.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "syserror_note.h"

namespace platform {

namespace {

thread_local int NameFailure = 0;

// strerror_r, not strerror (one buffer for every thread): glibc's answers
// its text, which may not be in Buffer, the POSIX one an error code.
[[maybe_unused]] const char* StrerrorText(const char* Text, const char*) { return Text; }
[[maybe_unused]] const char* StrerrorText(int Failed, const char* Buffer) { return Failed == 0 ? Buffer : ""; }

}  // namespace

void NoteNameFailure(int Code) { NameFailure = Code; }

void ClearSystemError() {
    NameFailure = 0;
    errno = 0;
}

int LastSystemError(char* Text, size_t Size) {
    int code = NameFailure != 0 ? NameFailure : errno;
    if (Text != nullptr && Size > 0) {
        char Words[256] = "";
        const char* what = NameFailure != 0 ? gai_strerror(code)
                           : code != 0      ? StrerrorText(strerror_r(code, Words, sizeof Words), Words)
                                            : "";
        std::snprintf(Text, Size, "%s", what);
    }
    return code;
}

}  // namespace platform
