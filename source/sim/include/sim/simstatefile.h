// Keeping the simulated fiscal memory in a file between runs.
#pragma once
#include "sim/simprinter.h"

namespace korvasim {

enum {
    STATE_OK = 0,
    STATE_MISSING = -1,
    STATE_DAMAGED = -2,
    STATE_UNWRITABLE = -3,
    STATE_REFUSED = -4
};

// Reads Path into P: STATE_OK, STATE_MISSING (no file: a new printer) or
// STATE_DAMAGED (not a state file of this model: P is left unchanged).
int LoadStateFile(const char* Path, Printer& P);

// Replaces Path with P's memory, whole or not at all. STATE_REFUSED, the
// file left as it was, when LoadStateFile would not take that memory back.
int SaveStateFile(const char* Path, const Printer& P);

}  // namespace korvasim
