// Pseudo-terminal masters. Reads and writes are those of the serial module:
// a master whose slave side is closed answers EIO, which it maps to
// PLATFORM_GONE.
#include "platform/pty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

// Slaves held open on behalf of their masters (a few simulators at most).
struct HeldSlave {
    int Master;
    int Slave;
};
const int MaxHeld = 32;
HeldSlave Held[MaxHeld] = {};
bool HeldReady = false;

void HeldInit() {
    if (HeldReady) return;
    for (int i = 0; i < MaxHeld; ++i) Held[i].Master = Held[i].Slave = -1;
    HeldReady = true;
}

bool Hold(int Master, int Slave) {
    HeldInit();
    for (int i = 0; i < MaxHeld; ++i)
        if (Held[i].Master < 0) {
            Held[i].Master = Master;
            Held[i].Slave = Slave;
            return true;
        }
    return false;
}

void Release(int Master) {
    HeldInit();
    for (int i = 0; i < MaxHeld; ++i)
        if (Held[i].Master == Master) {
            close(Held[i].Slave);
            Held[i].Master = Held[i].Slave = -1;
        }
}

}  // namespace

bool PtyAvailable() { return true; }

Handle PtyOpen(bool HoldSlave) {
    int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return PLATFORM_ERROR;
    if (grantpt(fd) != 0 || unlockpt(fd) != 0) {
        close(fd);
        return PLATFORM_ERROR;
    }
    // Settings made on the master land on the slave: raw 8N1 at 9600, as a
    // real printer's line would be before the host configures it.
    struct termios t;
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        cfsetispeed(&t, B9600);
        cfsetospeed(&t, B9600);
        tcsetattr(fd, TCSANOW, &t);
    }
    if (HoldSlave) {
        char name[128];
        int slave = -1;
        if (PtySlaveName(fd, name, sizeof name) == 0)
            slave = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (slave < 0 || !Hold(fd, slave)) {
            if (slave >= 0) close(slave);
            close(fd);
            return PLATFORM_ERROR;
        }
    }
    return fd;
}

int PtySlaveName(Handle Fd, char* Buffer, size_t Size) {
    if (Buffer == nullptr || Size == 0) return PLATFORM_ERROR;
    if (ptsname_r(Fd, Buffer, Size) != 0) return PLATFORM_ERROR;
    return 0;
}

int PtyRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return SerialRead(Fd, Buffer, Max, TimeoutMs);
}

int PtyWrite(Handle Fd, const unsigned char* Data, size_t Len) {
    return SerialWrite(Fd, Data, Len);
}

int PtyWriteSome(Handle Fd, const unsigned char* Data, size_t Len) {
    size_t done = 0;
    while (done < Len) {
        ssize_t n = write(Fd, Data + done, Len - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;  // the rest is lost
        if (n < 0 && (errno == EIO || errno == EPIPE || errno == ENXIO)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
    return 0;
}

long PtyPeerSpeed(Handle Fd) { return SerialGetSpeed(Fd); }

void PtyClose(Handle Fd) {
    if (Fd < 0) return;
    Release(Fd);
    close(Fd);
}

}  // namespace platform
