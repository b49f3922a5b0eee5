#include "platform/clock.h"

#include <errno.h>
#include <time.h>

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
    struct timespec left;
    left.tv_sec = (time_t)(msec / 1000);
    left.tv_nsec = (long)(msec % 1000) * 1000000L;
    // A signal (a window resize, say) must not cut a printer pause short.
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {
    }
}

}  // namespace platform
