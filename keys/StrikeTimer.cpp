#include "keys/StrikeTimer.h"

#include <algorithm>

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
    m_nPendingMs = 0;
    m_bMissed = false;
    return time;
}

double AccuracyPercent(int64_t nPresses, int64_t nWrong) {
    if (nPresses <= 0) return -1;
    // One division of exact integers: a whole percentage comes out whole, not a hair under.
    const double dPercent =
        static_cast<double>(100 * (nPresses - nWrong)) / static_cast<double>(nPresses);
    return std::clamp(dPercent, 0.0, 100.0);
}
