// A clock that moves only when told: the platform's clock functions,
// defined here instead of taken from the platform library (the linker then
// leaves that member out). Time-outs run at once and a wait of an hour costs
// nothing, so every run of a target is quick and repeats exactly.
// Include from exactly one source of a target.
#pragma once
#include "platform/clock.h"

namespace fuzzclock {
inline unsigned long long& Now() {
    static unsigned long long now = 1000000;
    return now;
}
inline void Advance(unsigned long long Ms) { Now() += Ms; }
}  // namespace fuzzclock

namespace platform {
unsigned long long MonotonicMicrosecs() { return fuzzclock::Now() * 1000ULL; }
unsigned long long MonotonicMillisecs() { return fuzzclock::Now(); }
void SleepMillisecs(unsigned long msec) { fuzzclock::Advance(msec); }
}  // namespace platform
