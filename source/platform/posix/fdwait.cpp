#include "fdwait.h"

#include <cerrno>
#include <poll.h>

#include "platform/clock.h"
#include "platform/result.h"
#include "platform/signals.h"
#include "signalwake.h"

namespace platform {
namespace posix {

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

int PollOne(struct pollfd* P, int TimeoutMs) {
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        LeaveIfSignalled();
        int wait = TimeoutMs;
        if (TimeoutMs > 0) {
            long long left = deadline - NowMs();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        int wake = SignalWakeFd();
        struct pollfd set[2] = {*P, {wake, POLLIN, 0}};
        int n = poll(set, wake >= 0 ? 2 : 1, wait);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        P->revents = set[0].revents;
        if (set[0].revents != 0) return 1;
        if (n == 0) return 0;
        // Only the wake pipe: the top of the loop leaves.
    }
}

int WaitFor(int Fd, short Events, long long Deadline) {
    long long left = Deadline - NowMs();
    struct pollfd p = {Fd, Events, 0};
    int n = PollOne(&p, static_cast<int>(left > 0 ? left : 0));
    if (n < 0) return PLATFORM_ERROR;
    if (n == 0) return 0;
    if (p.revents & POLLNVAL) return PLATFORM_ERROR;
    if (p.revents & Events) return 1;
    // A hang-up with data still to read reports the event above.
    if (p.revents & (POLLHUP | POLLERR)) return PLATFORM_GONE;
    return 1;
}

int ReadWithin(int Fd, unsigned char* Buffer, size_t Max, int TimeoutMs, ReadOnce Once,
               PeerGone Gone) {
    if (Max == 0) return PLATFORM_ERROR;
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        int w = WaitFor(Fd, POLLIN, deadline);
        // A hang-up may still leave bytes to read; the read tells.
        if (w == 0 || w == PLATFORM_ERROR) return w;
        ssize_t n = Once(Fd, Buffer, Max);
        if (n > 0) return static_cast<int>(n);
        // The far end's close is no failure of the system: no errno is
        // left from an earlier call to be read as its reason.
        if (n == 0) {
            errno = 0;
            return PLATFORM_GONE;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (w == PLATFORM_GONE) {
                errno = 0;
                return PLATFORM_GONE;
            }
            if (NowMs() >= deadline) return PLATFORM_TIMEOUT;
            continue;
        }
        if (Gone(errno)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
}

int WriteAll(int Fd, const unsigned char* Data, size_t Len, int StallMs, WriteOnce Once,
             PeerGone Gone) {
    size_t done = 0;
    while (done < Len) {
        ssize_t n = Once(Fd, Data + done, Len - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int w = WaitFor(Fd, POLLOUT, NowMs() + StallMs);
            if (w == 1) continue;
            return w == 0 ? PLATFORM_ERROR : w;
        }
        if (n < 0 && Gone(errno)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
    return 0;
}

}  // namespace posix
}  // namespace platform
