// The serial ports present on this machine, for a scan that looks for a
// printer on each of them (korva -p auto).
#pragma once
#include <string>
#include <vector>

namespace platform {

// The names to open the ports by, in the order to try them. POSIX: the
// /dev/ttyS* that are real ports, then /dev/ttyUSB*, /dev/ttyACM* and the
// /dev/serial/by-id/* links to devices not already listed, each group in
// number order. Windows: the COM ports the system knows, in number order.
std::vector<std::string> ListSerialPorts();

// The separator of a list of paths in one text (PATH and the like).
char PathListSeparator();

}  // namespace platform
