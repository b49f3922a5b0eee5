// The simulated fiscal printer, as the bench and the tests open it.
#pragma once
#include "korvalink.h"

namespace korvasim {
class Wire;
}

// OpenSimFiscal (declared with the link library's operations, where C
// callers find it) opens an in-process simulated printer.

// As OpenSimFiscal, and hands back the simulator itself (faults, state) in
// *Sim. The simulator lives until the link is closed.
int OpenSimFiscalWire(const char* Key, korvasim::Wire** Sim);
