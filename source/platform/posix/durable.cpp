// Durable file replacement on POSIX: temporary file, fsync, rename, and an
// fsync of the directory so the rename itself is on the disk.
#include "platform/durable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/result.h"

namespace platform {

namespace {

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
    std::string dir = slash == std::string::npos ? "." : Path.substr(0, slash == 0 ? 1 : slash);
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int WriteFileDurably(const char* Path, const std::string& Data) {
    if (Path == nullptr || *Path == 0) return PLATFORM_ERROR;
    std::string tmp = std::string(Path) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return PLATFORM_ERROR;
    bool ok = WriteAll(fd, Data) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), Path) != 0) {
        ::unlink(tmp.c_str());
        return PLATFORM_ERROR;
    }
    SyncDirectoryOf(Path);
    return 0;
}

}  // namespace platform
