#include "keys/KeyReach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Figures.h"
#include "keyboard/KeyPlace.h"
#include "keys/KeyStat.h"

namespace {

// Factors of the expected time, multiplied: by finger (pinky to thumb, as Finger counts),
// by row (digits, upper, home, lower, space), for Shift, and for a stretch off the finger's
// own column (the index finger's inner one, the pinky's outer ones).
constexpr double kFinger[kFingerCount] = {1.2, 1.1, 1, 1, 1, 1, 1.1, 1.2, 1};
constexpr double kRow[kKeyRows] = {1.4, 1.1, 1, 1.15, 1};
constexpr double kShift = 1.35;
constexpr double kStretch = 1.05;

// The scales of reach a learner can be fitted to, and the keys a fit needs.
constexpr double kMinScale = 0.5, kScaleStep = 0.1;
constexpr int kScales = 16;        ///< 0.5 to 2
constexpr int kFitSamples = 20;    ///< strikes a key needs to count in the fit
constexpr size_t kFitKeys = 6;     ///< keys of which ...
constexpr size_t kFitFarKeys = 3;  ///< ... this many off the home keys
constexpr int kLevelSamples = 5;   ///< strikes a key needs to count in the level
constexpr size_t kLevelKeys = 3;

double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The keys that tell the learner's own speed: passed, with enough strikes, not set aside.
std::vector<std::pair<char, double>> KnownTimes(const DrillState& state, int nSamples) {
    std::vector<std::pair<char, double>> times;
    for (const auto& [key, stat] : state.stats) {
        if (stat.bPassed && !stat.bWeak && stat.dMs > 0 && stat.nSamples >= nSamples)
            times.emplace_back(key, stat.dMs);
    }
    return times;
}

}  // namespace

double KeyReach(char key) {
    const auto place = PlaceOf(key);
    if (!place) return 1;
    double dReach = kFinger[int(FingerOf(key))] * kRow[place->nRow];
    if (place->bShift) dReach *= kShift;
    if (IsStretch(key)) dReach *= kStretch;
    return dReach;
}

double FitReachScale(const DrillState& state) {
    const auto times = KnownTimes(state, kFitSamples);
    const auto nFar = std::count_if(times.begin(), times.end(),
                                    [](const auto& time) { return KeyReach(time.first) > 1.05; });
    if (times.size() < kFitKeys || size_t(nFar) < kFitFarKeys) return 1;
    // The median deviation, a measure one slow key cannot sway.
    double dBest = 1, dLeast = 0;
    for (int i = 0; i < kScales; ++i) {
        const double dScale = kMinScale + i * kScaleStep;
        std::vector<double> logs;
        for (const auto& [key, dMs] : times)
            logs.push_back(std::log(dMs / LearnerReach(key, dScale)));
        const double dMiddle = Median(logs);
        for (double& d : logs) d = std::abs(d - dMiddle);
        const double dSpread = Median(logs);
        if (i == 0 || dSpread < dLeast - 1e-12) {
            dBest = dScale;
            dLeast = dSpread;
        }
    }
    return dBest;
}

std::optional<double> LearnerLevel(const DrillState& state, double dScale) {
    auto times = KnownTimes(state, kLevelSamples);
    if (times.size() < kLevelKeys) {
        times.clear();
        for (const auto& [key, stat] : state.stats) {
            if (stat.dMs > 0 && stat.nSamples >= kLevelSamples) times.emplace_back(key, stat.dMs);
        }
    }
    if (times.size() < kLevelKeys) return std::nullopt;
    std::vector<double> speeds;
    for (const auto& [key, dMs] : times)
        speeds.push_back(RatePerMinute(1, dMs) * LearnerReach(key, dScale));
    return Median(speeds);
}
