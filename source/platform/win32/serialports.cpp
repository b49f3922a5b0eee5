// COM ports as the system lists them among its DOS device names. Wine lists
// there the com links of its prefix too, so a port backed by a Linux device
// is found like a real one.
#include "platform/serialports.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// "COM" and digits only: "COM3" is a port, "COMPAQ" is not.
int ComNumber(const char* Name) {
    if (_strnicmp(Name, "COM", 3) != 0 || Name[3] == 0) return 0;
    for (const char* c = Name + 3; *c; c++)
        if (*c < '0' || *c > '9') return 0;
    return std::atoi(Name + 3);
}

}  // namespace

std::vector<std::string> ListSerialPorts() {
    // The whole list of names; grown until it fits.
    std::vector<char> Names(16384);
    while (QueryDosDeviceA(nullptr, Names.data(), static_cast<DWORD>(Names.size())) == 0) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || Names.size() > (1u << 22)) return {};
        Names.resize(Names.size() * 2);
    }
    std::vector<int> Numbers;
    for (const char* n = Names.data(); *n; n += std::strlen(n) + 1) {
        int Number = ComNumber(n);
        if (Number > 0 && std::find(Numbers.begin(), Numbers.end(), Number) == Numbers.end())
            Numbers.push_back(Number);
    }
    std::sort(Numbers.begin(), Numbers.end());
    std::vector<std::string> Ports;
    for (int Number : Numbers) Ports.push_back("COM" + std::to_string(Number));
    return Ports;
}

char PathListSeparator() { return ';'; }

}  // namespace platform
