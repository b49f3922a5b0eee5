// Ending the process on the interrupt, termination and abort signals through
// the normal exit path, so that the exit handlers restore the terminal and
// close the printer link. The handler only takes note: the exit handlers
// (trace writes, the link's close) must not run inside it.
#pragma once

namespace platform {

// After this call each of those signals ends the process with exit(number),
// the platform's own signal number being the exit status. The layer's
// blocking waits (key reads, line and socket waits, sleeps) wake at once and
// leave from there.
void EndProcessOnSignals();

// The signal that asked the process to end, or 0.
int PendingSignal();

// Ends the process through exit() when a signal asked for it, unless the
// exit path already runs: the waits of the layer call it when they wake.
void LeaveIfSignalled();

}  // namespace platform
