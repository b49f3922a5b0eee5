// The C library's error numbers in Spanish, the same on every platform:
// msvcrt has its texts only in English, and a Linux without Spanish
// messages installed answers in English too. Private to the platform layer.
#pragma once

namespace platform {

// The Spanish text of Errno, or null for a number not in the table.
const char* SpanishErrnoText(int Errno);

}  // namespace platform
