#include "keys/KeyStat.h"

#include <algorithm>

namespace {
// Weights of a new strike: the time follows a change within a line or two; the error rate
// moves slower, so that one slip does not hide a key's speed for long.
constexpr double kTimeWeight = 0.25;
constexpr double kErrorWeight = 0.1;
}  // namespace

void KeyStat::Add(double nMs, bool bMissed) {
    if (nMs > 0) dMs = dMs > 0 ? dMs + kTimeWeight * (nMs - dMs) : nMs;
    dErrorRate += kErrorWeight * ((bMissed ? 1.0 : 0.0) - dErrorRate);
    ++nSamples;
}

double KeyStat::Confidence(int nTargetKpm) const {
    if (dMs <= 0 || nTargetKpm <= 0) return 0;
    const double dSpeed = 60000.0 / nTargetKpm / dMs;
    return dErrorRate <= kMaxErrorRate ? dSpeed : dSpeed * kMaxErrorRate / dErrorRate;
}

bool KeyStat::IsConfident(int nTargetKpm) const {
    return nSamples >= kMinSamples && dErrorRate <= kMaxErrorRate && Confidence(nTargetKpm) >= 1;
}
