// Keeping the simulated fiscal memory in a file between runs.
#pragma once
#include <string>

#include "sim/simprinter.h"
#include "sim/simwire.h"

namespace korvasim {

enum {
    STATE_OK = 0,
    STATE_MISSING = -1,
    STATE_DAMAGED = -2,
    STATE_UNWRITABLE = -3,
    STATE_REFUSED = -4,
    STATE_UNREADABLE = -5,   // it exists and could not be read: left alone
    STATE_NOT_A_FILE = -6,   // a directory, device, FIFO...: refused unopened
    STATE_TOO_LARGE = -7     // larger than any state: refused unread
};

// A state file is small; nothing near this is one.
const size_t MaxStateBytes = 1024 * 1024;

// Reads Path into W (the fiscal memory and the last frame): STATE_OK,
// STATE_MISSING (no such file, and only then: a new printer), or a failure
// that leaves W unchanged: STATE_DAMAGED (not a state of this model),
// STATE_UNREADABLE, STATE_NOT_A_FILE, STATE_TOO_LARGE, with the system's
// words in *Why.
int LoadStateFile(const char* Path, Wire& W, std::string* Why = nullptr);
// The same for the fiscal memory alone.
int LoadStateFile(const char* Path, Printer& P, std::string* Why = nullptr);

// Replaces Path with Text (Wire::SaveText) of a printer of model Key, whole
// or not at all. STATE_REFUSED, the file left as it was, when LoadStateFile
// would not take that text back.
int SaveStateFile(const char* Path, const std::string& Key, const std::string& Text);
// The same for P's fiscal memory alone.
int SaveStateFile(const char* Path, const Printer& P);

}  // namespace korvasim
