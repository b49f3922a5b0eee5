// COM ports found by opening them. The system's lists (the DOS device names,
// the SERIALCOMM key) leave out ports that exist only while something is
// plugged in under another name, and under wine the com links of the prefix
// are known only when opened; opening COM1 to COM256 in turn finds them all
// and takes a few milliseconds, an absent port failing at once.
#include "platform/serialports.h"

#include <windows.h>

#include <cstdio>

namespace platform {

namespace {

const int LastComPort = 256;

// A port that opens is there; one another program holds is there too (the
// scan then says it cannot be opened).
bool Present(int Number) {
    char Path[32];
    std::snprintf(Path, sizeof Path, "\\\\.\\COM%d", Number);
    HANDLE H = CreateFileA(Path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (H != INVALID_HANDLE_VALUE) {
        CloseHandle(H);
        return true;
    }
    DWORD Err = GetLastError();
    return Err == ERROR_ACCESS_DENIED || Err == ERROR_SHARING_VIOLATION;
}

}  // namespace

std::vector<std::string> ListSerialPorts() {
    std::vector<std::string> Ports;
    for (int Number = 1; Number <= LastComPort; Number++)
        if (Present(Number)) Ports.push_back("COM" + std::to_string(Number));
    return Ports;
}

char PathListSeparator() { return ';'; }

}  // namespace platform
