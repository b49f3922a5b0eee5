// The wall clock's local time, for what is stamped or shown with a date.
#pragma once

#include <ctime>

namespace platform {

// The local time of Seconds (since the epoch); all zero when the C library
// cannot convert it. Safe from any thread: the C library's localtime hands
// every caller one shared buffer, which another thread's call overwrites.
std::tm LocalTime(std::time_t Seconds);
// The local time now.
std::tm LocalTimeNow();

}  // namespace platform
