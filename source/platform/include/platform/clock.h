// Monotonic time and sleeping: the one clock of every program here.
#pragma once
#include <ctime>

namespace platform {

// Microseconds from an arbitrary fixed point; never goes backwards. The
// simulated printer times its bytes on the wire with it.
unsigned long long MonotonicMicrosecs();
// Milliseconds from the same kind of point; never goes backwards.
unsigned long long MonotonicMillisecs();
// Sleeps the whole time even when signals interrupt the wait.
void SleepMillisecs(unsigned long msec);

}  // namespace platform
