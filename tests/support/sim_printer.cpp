/*
 * Starts korva-sim with --pty under a PtyProcess and takes the device path from its first output
 * line. It can also open a bare pseudo-terminal master and hand out its slave's path.
 */
#include "sim_printer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

std::vector<std::string> Command(const std::vector<std::string>& Args) {
    std::vector<std::string> c = {std::string(KORVA_BIN_DIR) + "/korva-sim", "--pty"};
    c.insert(c.end(), Args.begin(), Args.end());
    return c;
}

}  // namespace

// The simulator prints its line's path as its first line.
SimulatedPrinter::SimulatedPrinter(const std::vector<std::string>& Args) : P(Command(Args)) {
    if (!P.WaitFor("\n", 5000)) return;
    std::string out = P.Output();
    Path = out.substr(0, out.find('\n'));
    // The terminal may end the line with "\r\n", so a trailing carriage return is dropped.
    if (!Path.empty() && Path.back() == '\r') Path.pop_back();
}

SilentLine::SilentLine() {
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0) return;
    const char* Name = ptsname(Master);
    if (Name) Path = Name;
}

SilentLine::~SilentLine() {
    if (Master >= 0) close(Master);
}
