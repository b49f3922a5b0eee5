// Monotonic time and sleeping, the only clock the bench uses.
#pragma once

namespace Platform {

// Milliseconds from an arbitrary fixed point; never goes backwards.
unsigned long long MonotonicMillisecs();
// Sleeps the whole time even when signals interrupt the wait.
void SleepMillisecs(unsigned long msec);

}  // namespace Platform
