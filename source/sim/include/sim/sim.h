// The simulated fiscal printer, as the bench and the tests open it.
#pragma once

namespace korvasim {
class Wire;
}

// Opens an in-process link to a simulated printer of the registry model Key
// ("kal" when null or empty) and answers its korvalink handle, or a negative
// code when the key names no model.
int OpenSimFiscal(const char* Key);

// As OpenSimFiscal, and hands back the simulator itself (faults, state) in
// *Sim. The simulator lives until the link is closed.
int OpenSimFiscalWire(const char* Key, korvasim::Wire** Sim);
