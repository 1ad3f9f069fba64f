#include "keys/KeyStat.h"

#include <algorithm>
#include <bit>

#include "engine/Figures.h"

namespace {
// Weights of a new strike: the time follows a change within a line or two; the error rate
// (shown, not judged) moves slower.
constexpr double kTimeWeight = 0.25;
constexpr double kErrorWeight = 0.1;
constexpr uint32_t kWindowMask = (uint32_t(1) << kMissWindow) - 1;
}  // namespace

void KeyStat::Add(double nMs, bool bMissed) {
    if (nMs > 0) dMs = dMs > 0 ? dMs + kTimeWeight * (nMs - dMs) : nMs;
    dErrorRate += kErrorWeight * ((bMissed ? 1.0 : 0.0) - dErrorRate);
    nMissBits = ((nMissBits << 1) | (bMissed ? 1u : 0u)) & kWindowMask;
    if (nSamples < kMaxSamples) ++nSamples;
}

int KeyStat::Misses() const { return std::popcount(nMissBits & kWindowMask); }

double KeyStat::Confidence(double dTargetKpm) const {
    if (dMs <= 0 || dTargetKpm <= 0) return 0;
    // Each shortfall caps it below 1: too many misses, too few strikes.
    const double dSpeed = RatePerMinute(1, dMs) / dTargetKpm;
    const double dAccuracy = Misses() > kMaxMisses ? (kMaxMisses + 1.0) / (Misses() + 1.0) : dSpeed;
    const double dSure = nSamples < kMinSamples ? double(nSamples) / kMinSamples : dSpeed;
    return std::min({dSpeed, dAccuracy, dSure});
}

bool KeyStat::IsConfident(double dTargetKpm) const { return Confidence(dTargetKpm) >= 1; }

const KeyStat* StatOf(const DrillState& state, char key) {
    const auto it = state.stats.find(key);
    return it == state.stats.end() ? nullptr : &it->second;
}

bool IsWeakKey(const DrillState& state, char key) {
    const KeyStat* pStat = StatOf(state, key);
    return pStat && pStat->bWeak;
}
