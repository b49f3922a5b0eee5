// Ending the process on the interrupt, termination and abort signals through
// the normal exit path, so that the exit handlers restore the terminal and
// close the printer link.
#pragma once

// After this call each of those signals ends the process with exit(number),
// the platform's own signal number being the exit status.
namespace platform {

void EndProcessOnSignals();

}  // namespace platform
