#pragma once
// The monotonic clock that the practice ticks read; tests put their own in its place.
#include <cstdint>

class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t NowMs() = 0;
};

/// The clock in use: a monotonic clock, unless a test has set another.
IClock& CurrentClock();
/// Puts a test clock in place (nullptr restores the monotonic clock).
void SetClockForTesting(IClock* pClock);
