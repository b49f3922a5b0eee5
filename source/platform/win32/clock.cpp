#include "platform/clock.h"

#include <windows.h>

#include "platform/signals.h"
#include "signalwake.h"

namespace platform {

unsigned long long MonotonicMicrosecs() {
    LARGE_INTEGER Count, Frequency;
    QueryPerformanceCounter(&Count);
    QueryPerformanceFrequency(&Frequency);
    // Whole seconds and the rest apart, so the product cannot overflow.
    unsigned long long c = (unsigned long long)Count.QuadPart, f = (unsigned long long)Frequency.QuadPart;
    return c / f * 1000000ULL + c % f * 1000000ULL / f;
}

unsigned long long MonotonicMillisecs() { return GetTickCount64(); }

void SleepMillisecs(unsigned long msec) {
    // Sleep() may end a tick early; a printer pause must last its whole time.
    unsigned long long until = GetTickCount64() + msec;
    for (;;) {
        unsigned long long now = GetTickCount64();
        if (now >= until) return;
        // The ending signals' event wakes the pause; the process leaves.
        LeaveIfSignalled();
        HANDLE wake = win32::SignalWakeEvent();
        if (wake)
            WaitForSingleObject(wake, (DWORD)(until - now));
        else
            Sleep((DWORD)(until - now));
    }
}

std::tm LocalTime(std::time_t When) {
    std::tm Local = {};
    localtime_s(&Local, &When);
    return Local;
}

}  // namespace platform
