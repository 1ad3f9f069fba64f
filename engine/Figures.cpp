/*
 * Turns counts and times into typing speeds and accuracy, and clock readings into ticks. The
 * speeds multiply before they divide, so a fraction is lost only at the end, and a time of zero or
 * less gives 0.
 */
#include "engine/Figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

int StrokesPerMinute(int64_t nStrokes, int64_t nTicks) {
    return nTicks > 0 ? static_cast<int>(nStrokes * 6000 / nTicks) : 0;
}

int WordsPerMinute(int64_t nChars, int64_t nTicks) {
    return nTicks > 0 ? static_cast<int>(nChars * 1200 / nTicks) : 0;
}

int NetWordsPerMinute(int64_t nChars, int64_t nErrorsLeft, int64_t nTicks) {
    // An error costs five characters, one word: 100 characters with 3 errors over 6000 ticks give
    // 85 * 1200 / 6000 = 17.
    return WordsPerMinute(std::max<int64_t>(0, nChars - 5 * nErrorsLeft), nTicks);
}

int AverageSpeed(const std::vector<int>& speeds) {
    if (speeds.empty()) return 0;
    const int64_t sum = std::accumulate(speeds.begin(), speeds.end(), int64_t{0});
    return static_cast<int>(sum / static_cast<int64_t>(speeds.size()));
}

double RatePerMinute(double dCount, double dMs) { return dMs > 0 ? dCount * 60000 / dMs : 0; }

int PerMinute(double dCount, double dMs) {
    return static_cast<int>(std::lround(RatePerMinute(dCount, dMs)));
}

double AccuracyPercent(int64_t nJudged, int64_t nWrong) {
    if (nJudged <= 0) return -1;
    // One division of exact integers: a whole percentage comes out whole, not a hair under.
    const double dPercent =
        static_cast<double>(100 * (nJudged - nWrong)) / static_cast<double>(nJudged);
    return std::clamp(dPercent, 0.0, 100.0);
}

int WholeAccuracy(int64_t nJudged, int64_t nWrong) {
    // Tested here because AccuracyPercent answers -1 when nothing was judged.
    return nJudged > 0 ? static_cast<int>(AccuracyPercent(nJudged, nWrong)) : 100;
}

int CTickMeter::Next(int64_t nNowMs) {
    // The first reading has no predecessor and counts as 10 ms, one tick. Later 14 ms gives 1, 15
    // ms gives 2, and 4 ms is raised to 1.
    const int64_t elapsed = m_nLastMs < 0 ? 10 : nNowMs - m_nLastMs;
    m_nLastMs = nNowMs;
    return static_cast<int>(std::max<int64_t>(1, (elapsed + 5) / 10));
}
