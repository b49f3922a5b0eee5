// The words of the system for an error number, so that a message keeps the
// number a technician can look up and says what it means. Taken from the
// system's own message table, in the user's language where the system has it.
#pragma once
#include <string>

namespace platform {

// An error of the C library (errno): open, read, write of files.
std::string ErrnoWords(int Errno);

// An error of a system call of this platform: a socket's (errno on POSIX,
// a WSA code on Windows) or a Windows call's (GetLastError).
std::string SystemErrorWords(int Code);

}  // namespace platform
