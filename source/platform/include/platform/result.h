// The result codes every module of the platform layer answers with: a
// non-negative value is success (a count, a handle), these are the failures.
#pragma once

namespace platform {

enum {
    PLATFORM_TIMEOUT = 0,    // read or accept: nothing within the time-out
    PLATFORM_GONE = -1,      // the far end closed or the line hung up
    PLATFORM_ERROR = -2,     // any other failure of the call
    PLATFORM_BAD_SPEED = -3  // a speed the line does not know
};

}  // namespace platform
