// systemd (or any other manager) runs korva-server as it is, with its
// signals: nothing to install or to report to here.
#include "platform/service.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace platform {

bool ServicesHere() { return false; }

std::string ServiceInstall(const std::string&, const std::string&, const std::vector<std::string>&) {
    return "este sistema no tiene servicios de Windows: use la unidad de systemd korva-server@.service";
}

std::string ServiceRemove(const std::string&) {
    return "este sistema no tiene servicios de Windows: use la unidad de systemd korva-server@.service";
}

int RunAsService(const std::string&, int (*)(volatile std::sig_atomic_t*, void*), void*) { return -1; }

std::string OwnProgramPath() {
    char Path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", Path, sizeof Path - 1);
    return n > 0 ? std::string(Path, static_cast<size_t>(n)) : std::string();
}

std::string SharedDataFolder() { return "/var/lib"; }

bool MakeFolder(const std::string& Path) { return mkdir(Path.c_str(), 0755) == 0 || errno == EEXIST; }

}  // namespace platform
