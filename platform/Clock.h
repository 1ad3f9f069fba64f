#pragma once
// Time as the program reads it: the monotonic clock of the practice ticks and of delays, and
// the wall clock that dates a record. Tests put a clock of their own in place of both.
#include <QObject>
#include <cstdint>
#include <functional>

class IClock {
public:
    virtual ~IClock() = default;
    /// Milliseconds of a monotonic clock: ticks and delays.
    virtual int64_t NowMs() = 0;
    /// The wall clock: milliseconds since 1970 (UTC).
    virtual int64_t WallMs() = 0;
    /// Calls fn from the event loop once nDelayMs have passed on this clock; never after
    /// pContext is gone.
    virtual void CallAfter(int nDelayMs, QObject* pContext, std::function<void()> fn) = 0;
    /// Blocks for nMs (the wait of a last write at exit).
    virtual void Sleep(int nMs) = 0;
};

/// The clock in use: the system's clocks, unless a test has set another.
IClock& CurrentClock();
/// Puts a test clock in place (nullptr restores the system's clocks).
void SetClockForTesting(IClock* pClock);
