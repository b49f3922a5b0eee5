/*
 * Converts seconds to local calendar time, giving an all-zero tm when localtime_s fails.
 */
#include "platform/localtime.h"

#include <time.h>

namespace platform {

std::tm LocalTime(std::time_t Seconds) {
    std::tm t{};
    if (localtime_s(&t, &Seconds) != 0) t = std::tm{};
    return t;
}

std::tm LocalTimeNow() { return LocalTime(std::time(nullptr)); }

}  // namespace platform
