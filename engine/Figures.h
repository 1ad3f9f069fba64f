#pragma once
// Speeds in strokes per minute, from ticks of 10 ms measured on a monotonic clock.
#include <cstdint>
#include <vector>

/// strokes x 6000 / ticks, truncated; 0 when no tick was counted.
int StrokesPerMinute(int nKeys, int nTicks);
/// The truncated mean of the speeds; 0 for none.
int AverageSpeed(const std::vector<int>& speeds);

/// Turns clock readings into tick units: the time since the previous tick in 10 ms units,
/// rounded, at least 1. A late timer fires once, not once per missed period.
class CTickMeter {
public:
    int Next(int64_t nNowMs);

private:
    int64_t m_nLastMs = -1;
};
