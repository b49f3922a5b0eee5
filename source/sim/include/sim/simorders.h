// The operator's orders that reach the printer itself (its faults and a
// reset), for every front end that takes orders as text.
#pragma once
#include <string>

#include "sim/simwire.h"

namespace korvasim {

// Runs Line when it is one of these orders and answers true:
//   falla NOMBRE      brings on the fault NOMBRE (simfault.h)
//   repara NOMBRE     ends it; "repara todo" ends every fault
//   reset [dia]       a new day: the open document and the day's totals go
//   reset memoria     a new fiscal memory
// False (nothing done) for anything else, a bad name included.
bool PrinterOrder(Wire& W, const std::string& Line);

}  // namespace korvasim
