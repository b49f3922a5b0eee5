// Monotonic time and sleeping: the one clock of every program here; and
// the wall clock's local time, for what is stamped or shown with a date.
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

// The local time of Seconds (since the epoch); all zero when the C library
// cannot convert it. Safe from any thread: the C library's localtime hands
// every caller one shared buffer, which another thread's call overwrites.
std::tm LocalTime(std::time_t Seconds);
// The local time now.
std::tm LocalTimeNow();

}  // namespace platform
