// The operating system's own error behind a failure of this layer, for
// callers that must show it to a person (korvalink's error calls): errno on
// POSIX, GetLastError or WSAGetLastError on Windows, and a host name that
// does not resolve as the resolver's own code and text.
#pragma once
#include <cstddef>

namespace platform {

// Forgets the calling thread's last error, before a call whose failure is
// to be read.
void ClearSystemError();

// The calling thread's error of the last failed call (0 when none) and its
// text, in the system's words.
int LastSystemError(char* Text, size_t Size);

}  // namespace platform
