/*
 * Sums the gaps between presses until the right key comes: a wrong key after 300 ms and the right
 * one 200 ms later give 500 ms.
 */
#include "keys/StrikeTimer.h"

StrikeTime CStrikeTimer::Time(const KeyStroke& stroke) {
    if (stroke.nSincePrevMs < 0) m_bMissed = false;  // a run's first press starts afresh
    const bool bKnown = stroke.nSincePrevMs >= 0 && m_nPendingMs >= 0;
    m_nPendingMs = bKnown ? m_nPendingMs + stroke.nSincePrevMs : -1;
    if (stroke.struck != stroke.expected) {
        m_bMissed = true;
        return StrikeTime{false, true, -1};
    }
    StrikeTime time{true, m_bMissed, -1};
    if (m_nPendingMs >= 0 && m_nPendingMs <= kMaxTimedStrikeMs) time.nMs = m_nPendingMs;
    // Zero even after an untimed strike, so the next key can be timed.
    m_nPendingMs = 0;
    m_bMissed = false;
    return time;
}
