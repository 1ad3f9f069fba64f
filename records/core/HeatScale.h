#pragma once
// The colour scale of the keyboard heat map: red for the weakest figure, amber in the
// middle, green for the best; and the span of figures the scale covers.
#include <map>

#include "keyboard/KeyColours.h"
#include "records/core/KeyFigures.h"

using HeatRgb = Rgb;

/// The colour at t, from 0 (weakest) to 1 (best); t outside is held at the ends.
HeatRgb HeatColour(double t);

/// The figures a heat map colours its keys by.
enum class HeatMeasure { kAccuracy, kSpeed };

/// The figures the scale runs over, weakest to best.
struct HeatSpan {
    double dLow = 0;
    double dHigh = 1;
    /// Where a figure lies on the scale, 0..1.
    double Position(double dValue) const;
};

/// Fewer timed strikes than this give a key no speed: one slow strike is not its pace.
inline constexpr int64_t kMinTimedStrikes = 3;

/// A key's figure: accuracy in percent or keys a minute; negative when it has none.
double HeatValue(const KeyTally& tally, HeatMeasure measure);

/// Accuracy runs from 80 % (or lower, when a key is lower) to 100 %; speed from the slowest
/// key to the fastest, rounded out to tens, so that the slow key stands out whatever the
/// learner's pace.
HeatSpan SpanOf(const std::map<char, KeyTally>& keys, HeatMeasure measure);

/// The key with the weakest figure (the lowest accuracy, the slowest); 0 when no key has one.
char WeakestKey(const std::map<char, KeyTally>& keys, HeatMeasure measure);
