#include "records/core/HeatScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr HeatRgb kWeak = kWrongKeyRgb, kMiddle{255, 193, 7}, kStrong = kRightKeyRgb;
constexpr double kAccuracyFloor = 80;
constexpr double kStep = 10;  // the scale's ends are rounded out to tens

int Mix(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

HeatRgb Mix(const HeatRgb& a, const HeatRgb& b, double t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

}  // namespace

HeatRgb HeatColour(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? Mix(kWeak, kMiddle, t * 2) : Mix(kMiddle, kStrong, t * 2 - 1);
}

double HeatSpan::Position(double dValue) const {
    return dHigh > dLow ? std::clamp((dValue - dLow) / (dHigh - dLow), 0.0, 1.0) : 1.0;
}

double HeatValue(const KeyTally& tally, HeatMeasure measure) {
    if (measure == HeatMeasure::kAccuracy) return tally.Accuracy();
    return tally.nTimed >= kMinTimedStrikes ? tally.KeysPerMinute() : -1;
}

HeatSpan SpanOf(const std::map<char, KeyTally>& keys, HeatMeasure measure) {
    double dLow = HUGE_VAL, dHigh = -HUGE_VAL;
    for (const auto& entry : keys) {
        const double dValue = HeatValue(entry.second, measure);
        if (dValue < 0) continue;
        dLow = std::min(dLow, dValue);
        dHigh = std::max(dHigh, dValue);
    }
    if (dLow > dHigh) dLow = dHigh = measure == HeatMeasure::kAccuracy ? 100 : 0;  // no figures
    const double dFloor = std::floor(dLow / kStep) * kStep;
    if (measure == HeatMeasure::kAccuracy) return {std::min(kAccuracyFloor, dFloor), 100};
    // Keys all of about one speed are neither slow nor fast: the scale is centred on them.
    if (dHigh > 0 && dHigh - dLow < kStep) {
        const double dMid = std::round((dLow + dHigh) / 2 / kStep) * kStep;
        return {dMid - kStep, dMid + kStep};
    }
    return {dFloor, std::max(std::ceil(dHigh / kStep) * kStep, dFloor + kStep)};
}

char WeakestKey(const std::map<char, KeyTally>& keys, HeatMeasure measure) {
    char weakest = 0;
    double dLowest = HUGE_VAL;
    for (const auto& [key, tally] : keys) {
        const double dValue = HeatValue(tally, measure);
        if (dValue >= 0 && dValue < dLowest) {
            dLowest = dValue;
            weakest = key;
        }
    }
    return weakest;
}
