#include "engine/Figures.h"

#include <algorithm>
#include <numeric>

int StrokesPerMinute(int nKeys, int nTicks) {
    return nTicks > 0 ? static_cast<int>(int64_t{nKeys} * 6000 / nTicks) : 0;
}

int AverageSpeed(const std::vector<int>& speeds) {
    if (speeds.empty()) return 0;
    const int64_t sum = std::accumulate(speeds.begin(), speeds.end(), int64_t{0});
    return static_cast<int>(sum / static_cast<int64_t>(speeds.size()));
}

int CTickMeter::Next(int64_t nNowMs) {
    const int64_t elapsed = m_nLastMs < 0 ? 10 : nNowMs - m_nLastMs;
    m_nLastMs = nNowMs;
    return static_cast<int>(std::max<int64_t>(1, (elapsed + 5) / 10));
}
