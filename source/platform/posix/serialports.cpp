// Serial ports under /dev. The kernel makes ttyS nodes for every UART slot it
// might have, most of them without hardware behind; only those that report a
// known UART type are ports a printer can be on.
#include "platform/serialports.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The groups of device names in the order they are tried: the built-in
// ports, then USB adapters, then links naming a device by its maker's id.
struct Group {
    const char* Dir;
    const char* Prefix;  // nullptr: every entry of the folder
    bool NeedsUart;
};

const Group Groups[] = {
    {"/dev", "ttyS", true},
    {"/dev", "ttyUSB", false},
    {"/dev", "ttyACM", false},
    {"/dev/serial/by-id", nullptr, false},
    {nullptr, nullptr, false},
};

// A ttyS node behind which a UART answers; opening one without hardware
// succeeds too, so the UART type decides.
bool HasUart(const std::string& Path) {
    int fd = open(Path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    serial_struct s;
    std::memset(&s, 0, sizeof s);
    bool Real = ioctl(fd, TIOCGSERIAL, &s) == 0 && s.type != PORT_UNKNOWN;
    close(fd);
    return Real;
}

// The number at the end of a name, so ttyS10 comes after ttyS9.
long TrailingNumber(const std::string& Name) {
    size_t i = Name.find_last_not_of("0123456789");
    i = (i == std::string::npos) ? 0 : i + 1;
    return i < Name.size() ? std::strtol(Name.c_str() + i, nullptr, 10) : -1;
}

bool NumberOrder(const std::string& a, const std::string& b) {
    long na = TrailingNumber(a), nb = TrailingNumber(b);
    return na != nb ? na < nb : a < b;
}

std::vector<std::string> Entries(const Group& G) {
    std::vector<std::string> Names;
    DIR* d = opendir(G.Dir);
    if (!d) return Names;
    size_t n = G.Prefix ? std::strlen(G.Prefix) : 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        if (G.Prefix && std::strncmp(e->d_name, G.Prefix, n) != 0) continue;
        Names.push_back(e->d_name);
    }
    closedir(d);
    std::sort(Names.begin(), Names.end(), NumberOrder);
    return Names;
}

std::string RealPath(const std::string& Path) {
    char Buffer[PATH_MAX];
    return realpath(Path.c_str(), Buffer) ? std::string(Buffer) : Path;
}

}  // namespace

std::vector<std::string> ListSerialPorts() {
    std::vector<std::string> Ports;
    std::vector<std::string> Devices;  // what each listed name resolves to
    for (const Group* G = Groups; G->Dir; G++) {
        for (const std::string& Name : Entries(*G)) {
            std::string Path = std::string(G->Dir) + "/" + Name;
            if (G->NeedsUart && !HasUart(Path)) continue;
            // A by-id link names a device already listed: one try is enough.
            std::string Device = RealPath(Path);
            if (std::find(Devices.begin(), Devices.end(), Device) != Devices.end()) continue;
            Devices.push_back(Device);
            Ports.push_back(Path);
        }
    }
    return Ports;
}

char PathListSeparator() { return ':'; }

}  // namespace platform
