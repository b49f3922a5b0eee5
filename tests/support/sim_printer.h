// The real korva-sim serving one simulated printer on a pseudo-terminal, for
// the end-to-end tests that need a printer on a serial line.
#pragma once
#include <string>
#include <vector>

#include "pty_harness.h"

class SimulatedPrinter {
public:
    // Args after "--pty": the model, the speed, faults...
    explicit SimulatedPrinter(const std::vector<std::string>& Args);
    // The line's device path; empty when the simulator did not start.
    const std::string& Device() const { return Path; }

private:
    PtyProcess P;
    std::string Path;
};
