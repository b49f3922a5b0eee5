// Durable file replacement on POSIX: temporary file, fsync, rename, and an
// fsync of the directory so the rename itself is on the disk.
#include "platform/durable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/result.h"
#include "platform/syserror.h"

namespace platform {

namespace {

// Loops because write may take only part of the data; an interrupted call is retried, and a zero
// or failing write ends with false.
bool WriteAll(int Fd, const std::string& Data) {
    size_t done = 0;
    while (done < Data.size()) {
        ssize_t n = ::write(Fd, Data.data() + done, Data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncDirectoryOf(const std::string& Path) {
    size_t slash = Path.rfind('/');
    // The directory is the text before the last slash: a name with no slash uses ".", and "/name"
    // keeps "/" as its directory (substr(0, 1)).
    std::string dir = slash == std::string::npos ? "." : Path.substr(0, slash == 0 ? 1 : slash);
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int WriteFileDurably(const char* Path, const std::string& Data) {
    if (Path == nullptr || *Path == 0) return PLATFORM_ERROR;
    // The temporary sits beside the target, so the rename stays within one directory and swaps the
    // file in one step.
    std::string tmp = std::string(Path) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return PLATFORM_ERROR;
    bool ok = WriteAll(fd, Data) && ::fsync(fd) == 0;
    // close runs even after a failed write or fsync, and its own failure also counts against ok.
    ok = ::close(fd) == 0 && ok;
    // On any failure the temporary is removed and the target keeps its old contents.
    if (!ok || ::rename(tmp.c_str(), Path) != 0) {
        ::unlink(tmp.c_str());
        return PLATFORM_ERROR;
    }
    // A failed directory sync is not reported: the new contents are already in place under the
    // target's name.
    SyncDirectoryOf(Path);
    return 0;
}

namespace {

// Fills Why with LastSystemError's text, when Why is given, and passes Code through, so a caller
// can fail in one step.
int Failed(int Code, std::string* Why) {
    if (Why) {
        char text[256];
        LastSystemError(text, sizeof text);
        *Why = text;
    }
    return Code;
}

}  // namespace

int ReadFileWhole(const char* Path, size_t Max, std::string& Out, std::string* Why) {
    Out.clear();
    if (Path == nullptr || *Path == 0) {
        // errno is set so that Why carries the words for a missing file.
        errno = ENOENT;
        return Failed(FILE_ABSENT, Why);
    }
    // Non-blocking: a FIFO must not hold the open until a writer comes.
    int fd = ::open(Path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Failed(errno == ENOENT ? FILE_ABSENT : FILE_UNREADABLE, Why);
    struct stat st;
    int rc = FILE_READ;
    // The size is checked before any read: a file of exactly Max bytes passes, one of Max + 1 is
    // FILE_TOO_LARGE.
    if (::fstat(fd, &st) != 0) rc = FILE_UNREADABLE;
    else if (!S_ISREG(st.st_mode)) rc = FILE_NOT_REGULAR;
    else if ((unsigned long long)st.st_size > Max) rc = FILE_TOO_LARGE;
    char buffer[65536];
    while (rc == FILE_READ) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) rc = FILE_UNREADABLE;
        else if (n == 0) break;
        else if (Out.size() + (size_t)n > Max) rc = FILE_TOO_LARGE;  // it grew meanwhile
        else Out.append(buffer, (size_t)n);
    }
    // Only FILE_UNREADABLE gets the system's reason; the other codes leave Why empty.
    if (rc == FILE_UNREADABLE) Failed(rc, Why);
    else if (Why) Why->clear();
    ::close(fd);
    // On every failure Out comes back empty, never partly filled.
    if (rc != FILE_READ) Out.clear();
    return rc;
}

}  // namespace platform
