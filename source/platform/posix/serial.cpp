// Serial ports through termios. Descriptors stay non-blocking: every wait is
// a poll with a time-out, so no read or write can hang on a silent line.
#include "platform/serial.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

struct SpeedRow {
    long Baud;
    speed_t Code;
};

const SpeedRow Speeds[] = {
    {300, B300},       {600, B600},       {1200, B1200},   {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200}, {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400},
    {0, B0}};

const int WriteStallMs = 10000;  // a line that takes nothing this long is dead

bool SpeedCode(long Baud, speed_t* Code) {
    for (const SpeedRow* r = Speeds; r->Baud != 0; ++r)
        if (r->Baud == Baud) {
            *Code = r->Code;
            return true;
        }
    return false;
}

long SpeedBaud(speed_t Code) {
    for (const SpeedRow* r = Speeds; r->Baud != 0; ++r)
        if (r->Code == Code) return r->Baud;
    return 0;
}

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Waits for Events until the deadline: 1 ready, 0 time-out, PLATFORM_GONE on
// hang-up without data, PLATFORM_ERROR.
int WaitFor(int Fd, short Events, long long Deadline) {
    for (;;) {
        long long left = Deadline - NowMs();
        if (left < 0) left = 0;
        struct pollfd p = {Fd, Events, 0};
        int n = poll(&p, 1, static_cast<int>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return PLATFORM_ERROR;
        }
        if (n == 0) return 0;
        if (p.revents & POLLNVAL) return PLATFORM_ERROR;
        if (p.revents & Events) return 1;
        if (p.revents & (POLLHUP | POLLERR)) return PLATFORM_GONE;
        return 1;
    }
}

}  // namespace

bool SerialKnownSpeed(long Baud) {
    speed_t code;
    return SpeedCode(Baud, &code);
}

int SerialOpen(const char* Path) {
    if (Path == nullptr || *Path == 0) return PLATFORM_ERROR;
    // O_NONBLOCK also keeps open() from waiting for carrier on modem lines.
    int fd = open(Path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return PLATFORM_ERROR;
    struct termios t;
    if (tcgetattr(fd, &t) != 0) {
        close(fd);
        return PLATFORM_ERROR;
    }
    cfmakeraw(&t);
    t.c_cflag &= ~(CSTOPB | PARENB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    // VMIN 1: with O_NONBLOCK an empty line reads EAGAIN, so 0 means end.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    if (tcsetattr(fd, TCSANOW, &t) != 0) {
        close(fd);
        return PLATFORM_ERROR;
    }
    tcflush(fd, TCIOFLUSH);  // nothing left over from a previous user
    return fd;
}

int SerialSetSpeed(int Fd, long Baud) {
    speed_t code;
    if (!SpeedCode(Baud, &code)) return PLATFORM_BAD_SPEED;
    struct termios t;
    if (tcgetattr(Fd, &t) != 0) return PLATFORM_ERROR;
    cfsetispeed(&t, code);
    cfsetospeed(&t, code);
    if (tcsetattr(Fd, TCSADRAIN, &t) != 0) return PLATFORM_ERROR;
    return 0;
}

long SerialGetSpeed(int Fd) {
    struct termios t;
    if (tcgetattr(Fd, &t) != 0) return PLATFORM_ERROR;
    return SpeedBaud(cfgetospeed(&t));
}

int SerialWrite(int Fd, const unsigned char* Data, size_t Len) {
    size_t done = 0;
    while (done < Len) {
        ssize_t n = write(Fd, Data + done, Len - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int w = WaitFor(Fd, POLLOUT, NowMs() + WriteStallMs);
            if (w == 1) continue;
            return w == 0 ? PLATFORM_ERROR : w;
        }
        if (n < 0 && (errno == EIO || errno == EPIPE || errno == ENXIO)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
    return 0;
}

int SerialRead(int Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    if (Max == 0) return PLATFORM_ERROR;
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        int w = WaitFor(Fd, POLLIN, deadline);
        if (w <= 0) {
            // A hang-up may still leave bytes to read; read() tells.
            if (w != PLATFORM_GONE) return w;
        }
        ssize_t n = read(Fd, Buffer, Max);
        if (n > 0) return static_cast<int>(n);
        if (n == 0) return PLATFORM_GONE;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (w == PLATFORM_GONE) return PLATFORM_GONE;
            if (NowMs() >= deadline) return PLATFORM_TIMEOUT;
            continue;
        }
        if (errno == EIO || errno == ENXIO) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
}

void SerialFlush(int Fd) { tcflush(Fd, TCIOFLUSH); }

void SerialClose(int Fd) {
    if (Fd >= 0) close(Fd);
}

}  // namespace platform
