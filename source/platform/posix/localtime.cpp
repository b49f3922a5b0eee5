/*
 * Turns seconds since the epoch into local calendar time; when localtime_r fails, every field is
 * zero.
 */
#include "platform/localtime.h"

#include <time.h>

namespace platform {

std::tm LocalTime(std::time_t Seconds) {
    std::tm t{};
    if (localtime_r(&Seconds, &t) == nullptr) t = std::tm{};
    return t;
}

std::tm LocalTimeNow() { return LocalTime(std::time(nullptr)); }

}  // namespace platform
