// COM ports through the Win32 communications calls. The serial interface
// hands out small integers, so open ports live in a table of handles. Reads
// take what is queued, or wait through COMMTIMEOUTS for the first byte and
// then take what came with it; writes give up after ten seconds of a line
// that takes nothing.
#include "platform/serial.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "wide.h"

namespace platform {

namespace {

const long Speeds[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 0};

const DWORD WriteStallMs = 10000;  // a line that takes nothing this long is dead
const ULONGLONG ReadSliceMs = 100;

// Descriptors start above the small numbers so that a socket or a C file
// descriptor passed by mistake is not taken for a port.
const int FirstPort = 1000;
const int MaxPorts = 64;

struct Port {
    HANDLE Handle;
    DWORD ReadTimeout;  // the one set now, so it is set again only on change
};

Port Ports[MaxPorts];
std::mutex PortsLock;

HANDLE HandleOf(int Fd, Port** Slot = nullptr) {
    std::lock_guard<std::mutex> hold(PortsLock);
    int i = Fd - FirstPort;
    if (i < 0 || i >= MaxPorts || Ports[i].Handle == nullptr) return INVALID_HANDLE_VALUE;
    if (Slot) *Slot = &Ports[i];
    return Ports[i].Handle;
}

int Keep(HANDLE H) {
    std::lock_guard<std::mutex> hold(PortsLock);
    for (int i = 0; i < MaxPorts; i++)
        if (Ports[i].Handle == nullptr) {
            Ports[i] = {H, 0};
            return FirstPort + i;
        }
    return PLATFORM_ERROR;
}

// A pulled USB adapter or a port whose far side closed fails its calls with
// one of these.
bool LineGone(DWORD Err) {
    return Err == ERROR_NOT_READY || Err == ERROR_ACCESS_DENIED || Err == ERROR_BAD_COMMAND ||
           Err == ERROR_GEN_FAILURE || Err == ERROR_OPERATION_ABORTED ||
           Err == ERROR_DEVICE_NOT_CONNECTED || Err == ERROR_DEVICE_REMOVED ||
           Err == ERROR_INVALID_HANDLE || Err == ERROR_FILE_NOT_FOUND;
}

int Failure() { return LineGone(GetLastError()) ? PLATFORM_GONE : PLATFORM_ERROR; }

// "COM3", "com3" and "\\.\COM3" name the same port; COM10 and above are
// reachable only through the device namespace.
std::string DevicePath(const char* Path) {
    std::string P = Path;
    if (P.size() > 3 && _strnicmp(P.c_str(), "COM", 3) == 0 &&
        P.find_first_not_of("0123456789", 3) == std::string::npos)
        return "\\\\.\\" + P;
    return P;
}

// Reads wait only for the first byte, through a total time-out with no
// interval and no multiplier: the read of one byte ends as soon as it is
// there, on Windows and under wine alike. (The documented "return at once
// with what is there" setting, MAXDWORD interval and multiplier, is waited
// out in full by wine, a second a command.) What follows it is read by its
// count, which ends at once too.
bool SetReadTimeout(Port* P, DWORD Ms) {
    if (P->ReadTimeout == Ms) return true;
    COMMTIMEOUTS t = {0, 0, Ms, 0, WriteStallMs};
    if (!SetCommTimeouts(P->Handle, &t)) return false;
    P->ReadTimeout = Ms;
    return true;
}

// Bytes received and not yet read, or -1 when the line is gone.
long Queued(HANDLE H) {
    DWORD errors = 0;
    COMSTAT status;
    ZeroMemory(&status, sizeof status);
    if (!ClearCommError(H, &errors, &status)) return -1;
    return static_cast<long>(status.cbInQue);
}

// Reads exactly the bytes already queued (at most Max): 0 when none.
int ReadQueued(HANDLE H, unsigned char* Buffer, size_t Max) {
    long queued = Queued(H);
    if (queued < 0) return Failure();
    size_t want = static_cast<size_t>(queued) < Max ? static_cast<size_t>(queued) : Max;
    if (want == 0) return 0;
    DWORD n = 0;
    if (!ReadFile(H, Buffer, static_cast<DWORD>(want), &n, nullptr)) return Failure();
    return static_cast<int>(n);
}

}  // namespace

bool SerialKnownSpeed(long Baud) {
    for (const long* s = Speeds; *s; s++)
        if (*s == Baud) return true;
    return false;
}

Handle SerialOpen(const char* Path) {
    if (Path == nullptr || *Path == 0) return PLATFORM_ERROR;
    HANDLE h = CreateFileW(win32::Wide(DevicePath(Path)).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return PLATFORM_ERROR;  // missing, or in use
    DCB d;
    ZeroMemory(&d, sizeof d);
    d.DCBlength = sizeof d;
    bool ok = GetCommState(h, &d) != 0;
    if (ok) {
        d.BaudRate = 9600;
        d.ByteSize = 8;
        d.Parity = NOPARITY;
        d.StopBits = ONESTOPBIT;
        d.fBinary = TRUE;
        d.fParity = FALSE;
        d.fOutxCtsFlow = FALSE;
        d.fOutxDsrFlow = FALSE;
        d.fDtrControl = DTR_CONTROL_ENABLE;
        d.fRtsControl = RTS_CONTROL_ENABLE;
        d.fDsrSensitivity = FALSE;
        d.fOutX = FALSE;
        d.fInX = FALSE;
        d.fErrorChar = FALSE;
        d.fNull = FALSE;
        d.fAbortOnError = FALSE;
        COMMTIMEOUTS t = {MAXDWORD, 0, 0, 0, WriteStallMs};
        ok = SetCommState(h, &d) && SetCommTimeouts(h, &t);
    }
    int fd = ok ? Keep(h) : PLATFORM_ERROR;
    if (fd < 0) {
        CloseHandle(h);
        return PLATFORM_ERROR;
    }
    PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);  // nothing left over from a previous user
    return fd;
}

int SerialSetSpeed(Handle Fd, long Baud) {
    if (!SerialKnownSpeed(Baud)) return PLATFORM_BAD_SPEED;
    HANDLE h = HandleOf(Fd);
    DCB d;
    ZeroMemory(&d, sizeof d);
    d.DCBlength = sizeof d;
    if (h == INVALID_HANDLE_VALUE || !GetCommState(h, &d)) return PLATFORM_ERROR;
    d.BaudRate = static_cast<DWORD>(Baud);
    return SetCommState(h, &d) ? 0 : PLATFORM_ERROR;
}

long SerialGetSpeed(Handle Fd) {
    HANDLE h = HandleOf(Fd);
    DCB d;
    ZeroMemory(&d, sizeof d);
    d.DCBlength = sizeof d;
    if (h == INVALID_HANDLE_VALUE || !GetCommState(h, &d)) return PLATFORM_ERROR;
    return static_cast<long>(d.BaudRate);
}

int SerialWrite(Handle Fd, const unsigned char* Data, size_t Len) {
    HANDLE h = HandleOf(Fd);
    if (h == INVALID_HANDLE_VALUE) return PLATFORM_ERROR;
    size_t done = 0;
    while (done < Len) {
        DWORD n = 0;
        if (!WriteFile(h, Data + done, static_cast<DWORD>(Len - done), &n, nullptr))
            return Failure();
        if (n == 0) return PLATFORM_ERROR;  // the write time-out ran out
        done += n;
    }
    return 0;
}

int SerialRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    if (Max == 0) return PLATFORM_ERROR;
    Port* P = nullptr;
    HANDLE h = HandleOf(Fd, &P);
    if (h == INVALID_HANDLE_VALUE) return PLATFORM_ERROR;
    if (TimeoutMs <= 0) {
        int n = ReadQueued(h, Buffer, Max);
        return n != 0 ? n : PLATFORM_TIMEOUT;
    }
    // The wait goes in slices of one length, so that the time-out is set
    // again only for the last piece of a wait.
    ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(TimeoutMs);
    for (;;) {
        ULONGLONG now = GetTickCount64();
        if (now >= end) break;
        ULONGLONG left = end - now;
        if (!SetReadTimeout(P, static_cast<DWORD>(left < ReadSliceMs ? left : ReadSliceMs)))
            return Failure();
        DWORD got = 0;
        if (!ReadFile(h, Buffer, 1, &got, nullptr)) return Failure();
        if (got == 1) {
            int rest = ReadQueued(h, Buffer + 1, Max - 1);
            return rest < 0 ? rest : 1 + rest;
        }
    }
    // Silence and a vanished device both read nothing; the status call fails
    // only for the second.
    return Queued(h) < 0 ? Failure() : PLATFORM_TIMEOUT;
}

void SerialFlush(Handle Fd) {
    HANDLE h = HandleOf(Fd);
    if (h != INVALID_HANDLE_VALUE) PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

void SerialClose(Handle Fd) {
    HANDLE h;
    {
        std::lock_guard<std::mutex> hold(PortsLock);
        int i = Fd - FirstPort;
        if (i < 0 || i >= MaxPorts || Ports[i].Handle == nullptr) return;
        h = Ports[i].Handle;
        Ports[i].Handle = nullptr;
    }
    CloseHandle(h);
}

// The device namespace reaches COM10 and above too.
int SerialPortName(int Number, char* Buffer, size_t Size) {
    int n = std::snprintf(Buffer, Size, "\\\\.\\COM%d", Number);
    return n < 0 || (size_t)n >= Size ? PLATFORM_ERROR : 0;
}

// "COM5" as every Windows user writes it, in any case, with no leading zero.
int SerialPortNumber(const char* Text) {
    if (Text == nullptr || _strnicmp(Text, "COM", 3) != 0) return 0;
    const char* Digits = Text + 3;
    if (*Digits < '1' || *Digits > '9' || std::strlen(Digits) > 3) return 0;
    for (const char* d = Digits; *d; d++)
        if (*d < '0' || *d > '9') return 0;
    return std::atoi(Digits);
}

std::string SerialPortShownName(int Number) { return "COM" + std::to_string(Number); }

// Only the device namespace: "COM3" alone is a port number's spelling
// (SerialPortNumber), not a path.
bool IsDevicePath(const char* Path) {
    return Path != nullptr && std::strncmp(Path, "\\\\.\\", 4) == 0;
}

const char* SerialPortAdvice() {
    return "Revise en el Administrador de dispositivos, en \"Puertos (COM y LPT)\", el número del puerto, "
           "y que ningún otro programa lo tenga abierto.";
}

}  // namespace platform
