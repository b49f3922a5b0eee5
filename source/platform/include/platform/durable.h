// Files that must survive a crash whole: written beside the target, flushed
// to the disk and renamed over it, so a reader sees the old or the new
// content and never a mix.
#pragma once
#include <string>

namespace platform {

// 0 on success; PLATFORM_ERROR (result.h) when any step failed, the old
// file being left as it was.
int WriteFileDurably(const char* Path, const std::string& Data);

// Reading such a file back. Only a file that does not exist is
// FILE_ABSENT; everything else that keeps it from being read whole is told
// apart, so that a caller never takes a file it could not read for none.
enum {
    FILE_READ = 0,
    FILE_ABSENT = -10,       // no such file
    FILE_NOT_REGULAR = -11,  // a directory, device, FIFO...: refused unopened
    FILE_TOO_LARGE = -12,    // beyond Max bytes: refused unread
    FILE_UNREADABLE = -13    // any other failure (permissions, a read error)
};
// Reads the regular file Path, at most Max bytes, into Out. A failure's
// words, in the system's language, go to *Why.
int ReadFileWhole(const char* Path, size_t Max, std::string& Out, std::string* Why);

}  // namespace platform
