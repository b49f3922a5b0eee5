// errno, or the resolver's code when a host name did not resolve: the
// resolver does not set errno, and "Success" is no help to anyone.
#include "platform/syserror.h"

#include <netdb.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/errors.h"
#include "syserror_note.h"

namespace platform {

namespace {

thread_local int NameFailure = 0;

}  // namespace

void NoteNameFailure(int Code) { NameFailure = Code; }

void ClearSystemError() {
    NameFailure = 0;
    errno = 0;
}

int LastSystemError(char* Text, size_t Size) {
    int code = NameFailure != 0 ? NameFailure : errno;
    if (Text != nullptr && Size > 0) {
        std::string what = NameFailure != 0 ? gai_strerror(code) : code != 0 ? ErrnoWords(code) : "";
        std::snprintf(Text, Size, "%s", what.c_str());
    }
    return code;
}

}  // namespace platform
