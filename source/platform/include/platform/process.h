// Starting an external program with its standard output in a file. The
// arguments go to the program as they are: no shell ever sees them.
#pragma once
#include <string>
#include <vector>

namespace platform {

enum RunFailure {
    RUN_NO_OUTPUT = -1,    // the output file could not be created
    RUN_NOT_STARTED = -2,  // the program was not found or could not start
    RUN_STOPPED = -3,      // KeepWaiting said no: the program was ended
    RUN_KILLED = -4        // the program ended through a signal
};

// Creates (or empties) OutputPath, then runs Argv[0], looked up on the
// program search path, with Argv as its arguments, its standard output in
// OutputPath and its standard input empty (a program that reads input must
// not wait for the keyboard). Waits for it to end, calling KeepWaiting (when
// not null) every few milliseconds; when that answers false the program is
// ended. Answers the program's exit status (0-255) or a RunFailure.
// Where RunToFile looks for a program, as a technician is told to put one
// ("junto a korva.exe y en las carpetas del PATH").
const char* ProgramPlaces();

// This process's id, as the system's tools show it.
long ProcessId();

int RunToFile(const std::vector<std::string>& Argv, const char* OutputPath,
              bool (*KeepWaiting)(void* Context), void* Context);

}  // namespace platform
