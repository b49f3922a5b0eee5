// Monotonic time and sleeping: the one clock of every program here.
#pragma once
#include <ctime>

namespace platform {

// The local time of Seconds since the epoch, safe from any thread (the C
// library's localtime shares one buffer and, in glibc, re-reads the zone on
// every call). False, and *Out untouched, when it cannot be converted.
bool LocalTime(std::time_t Seconds, std::tm* Out);

// Microseconds from an arbitrary fixed point; never goes backwards. The
// simulated printer times its bytes on the wire with it.
unsigned long long MonotonicMicrosecs();
// Milliseconds from the same kind of point; never goes backwards.
unsigned long long MonotonicMillisecs();
// Sleeps the whole time even when signals interrupt the wait.
void SleepMillisecs(unsigned long msec);

}  // namespace platform
