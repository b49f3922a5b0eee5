// Serial lines for the end-to-end tests: the real korva-sim serving one
// simulated printer on a pseudo-terminal, and a line nobody answers on.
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

// A serial line with nobody at the other end: the master is held open, so
// the line exists and takes bytes, and never answers.
class SilentLine {
public:
    SilentLine();
    ~SilentLine();
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;
    // The line's device path; empty when no pseudo-terminal could be had.
    std::string Path;

private:
    int Master = -1;
};
