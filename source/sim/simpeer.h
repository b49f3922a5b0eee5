// The in-process printers by link handle, for korvalink's KorvaLinkSim calls.
#pragma once
#include <functional>

#include "sim/simwire.h"

namespace korvasim {

// Runs Fn on the printer behind Handle, which stays alive meanwhile (a close
// from another thread waits); false when Handle is no open in-process printer.
bool WithSim(int Handle, const std::function<void(Wire&)>& Fn);

}  // namespace korvasim
