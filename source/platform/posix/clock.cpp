#include "platform/clock.h"

#include <poll.h>
#include <time.h>

#include "fdwait.h"

namespace platform {

unsigned long long MonotonicMicrosecs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (unsigned long long)ts.tv_sec * 1000000ULL + (unsigned long long)(ts.tv_nsec / 1000L);
}

unsigned long long MonotonicMillisecs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (unsigned long long)ts.tv_sec * 1000ULL + (unsigned long long)(ts.tv_nsec / 1000000L);
}

void SleepMillisecs(unsigned long msec) {
    // A wait on nothing: a signal asking the process to end leaves from it,
    // and any other (a window resize, say) does not cut a printer pause short.
    unsigned long long until = MonotonicMillisecs() + msec;
    for (unsigned long long now = MonotonicMillisecs(); now < until; now = MonotonicMillisecs()) {
        struct pollfd none = {-1, 0, 0};
        unsigned long long left = until - now;
        posix::PollOne(&none, left > 1000000 ? 1000000 : static_cast<int>(left));
    }
}

std::tm LocalTime(std::time_t When) {
    std::tm Local = {};
    localtime_r(&When, &Local);
    return Local;
}

}  // namespace platform
