// Serial ports through termios. Descriptors stay non-blocking: every wait is
// a poll with a time-out, so no read or write can hang on a silent line.
#include "platform/serial.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "fdwait.h"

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

ssize_t ReadLine(int Fd, unsigned char* Buffer, size_t Max) { return read(Fd, Buffer, Max); }

ssize_t WriteLine(int Fd, const unsigned char* Data, size_t Len) {
    return write(Fd, Data, Len);
}

// A tty whose far side closed answers EIO (ENXIO, EPIPE on some drivers).
bool LineGone(int Err) { return Err == EIO || Err == EPIPE || Err == ENXIO; }

}  // namespace

bool SerialKnownSpeed(long Baud) {
    speed_t code;
    return SpeedCode(Baud, &code);
}

Handle SerialOpen(const char* Path) {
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

int SerialSetSpeed(Handle Fd, long Baud) {
    speed_t code;
    if (!SpeedCode(Baud, &code)) return PLATFORM_BAD_SPEED;
    struct termios t;
    if (tcgetattr(Fd, &t) != 0) return PLATFORM_ERROR;
    cfsetispeed(&t, code);
    cfsetospeed(&t, code);
    if (tcsetattr(Fd, TCSADRAIN, &t) != 0) return PLATFORM_ERROR;
    return 0;
}

long SerialGetSpeed(Handle Fd) {
    struct termios t;
    if (tcgetattr(Fd, &t) != 0) return PLATFORM_ERROR;
    return SpeedBaud(cfgetospeed(&t));
}

int SerialWrite(Handle Fd, const unsigned char* Data, size_t Len) {
    return posix::WriteAll(Fd, Data, Len, WriteStallMs, WriteLine, LineGone);
}

int SerialRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return posix::ReadWithin(Fd, Buffer, Max, TimeoutMs, ReadLine, LineGone);
}

void SerialFlush(Handle Fd) { tcflush(Fd, TCIOFLUSH); }

void SerialClose(Handle Fd) {
    if (Fd >= 0) close(Fd);
}

// The first port is ttyS0.
int SerialPortName(int Number, char* Buffer, size_t Size) {
    int n = std::snprintf(Buffer, Size, "/dev/ttyS%d", Number - 1);
    return n < 0 || (size_t)n >= Size ? PLATFORM_ERROR : 0;
}

int SerialPortNumber(const char*) { return 0; }

std::string SerialPortShownName(int Number) {
    char Name[32];
    return SerialPortName(Number, Name, sizeof Name) == 0 ? Name : "";
}

// Any absolute path: a device under /dev, a pty the simulator made, a link.
bool IsDevicePath(const char* Path) { return Path != nullptr && Path[0] == '/'; }

const char* SerialPortAdvice() {
    return "Revise que el puerto exista (ls /dev/ttyS* /dev/ttyUSB*) y que su usuario esté en el grupo "
           "dialout (sudo usermod -aG dialout $USER, y vuelva a iniciar la sesión).";
}

}  // namespace platform
