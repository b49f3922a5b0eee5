#include "platform/clock.h"

#include <windows.h>

namespace Platform {

unsigned long long MonotonicMillisecs() { return GetTickCount64(); }

void SleepMillisecs(unsigned long msec) {
    // Sleep() may end a tick early; a printer pause must last its whole time.
    unsigned long long until = GetTickCount64() + msec;
    for (;;) {
        unsigned long long now = GetTickCount64();
        if (now >= until) return;
        Sleep((DWORD)(until - now));
    }
}

}  // namespace Platform
