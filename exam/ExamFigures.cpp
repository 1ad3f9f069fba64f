/*
 * Counts what was typed right in a line and turns summed counts into a test's figures. TallyLine
 * compares one line, using a counter such as StrokesOn makes; Add joins such tallies, and
 * FiguresOf takes the total. TallyLine leaves nStrokes at zero, so its caller has to supply the
 * strokes before the speed means anything.
 */
#include "exam/ExamFigures.h"

#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Figures.h"
#include "keyboard/KeyLayout.h"
#include "platform/Codec.h"

void ExamTally::Add(const ExamTally& other) {
    nStrokes += other.nStrokes;
    nCorrectStrokes += other.nCorrectStrokes;
    nTyped += other.nTyped;
    nCorrect += other.nCorrect;
}

ExamFigures FiguresOf(const ExamTally& tally, int64_t nTicks) {
    ExamFigures figures;
    figures.nSpeed = StrokesPerMinute(tally.nStrokes, nTicks);
    figures.nCorrectSpeed = StrokesPerMinute(tally.nCorrectStrokes, nTicks);
    const double dPercent = AccuracyPercent(tally.nTyped, tally.ErrorsLeft());
    // A negative percentage becomes 0. Otherwise 96.47 becomes 964.7, then 964, then 96.4; the
    // tiny addition keeps a rounding error just below a whole tenth from costing that tenth.
    figures.dAccuracy = dPercent < 0 ? 0 : std::floor(dPercent * 10 + 1e-9) / 10;
    figures.nWpm = WordsPerMinute(tally.nTyped, nTicks);
    figures.nNetWpm = NetWordsPerMinute(tally.nTyped, tally.ErrorsLeft(), nTicks);
    return figures;
}

StrokeCounter StrokesOn(const CKeyLayout& layout) {
    // The layout is captured by value, so the counter keeps its own copy. A character without
    // known keys counts as one stroke.
    return [layout](std::string_view character) {
        if (character.size() < 2) return 1;
        std::string keys;
        const bool bKnown = layout.KeysOf(FromCp949(character), keys);
        return bKnown && !keys.empty() ? static_cast<int>(keys.size()) : 1;
    };
}

ExamTally TallyLine(std::string_view typed, std::string_view target, bool bEnded,
                    const StrokeCounter& strokesOf) {
    // Bytes typed beyond the target's length are cut off before the comparison.
    const std::vector<std::string_view> got = Cp949Characters(typed.substr(0, target.size()));
    const std::vector<std::string_view> want = Cp949Characters(target);
    ExamTally tally;
    for (size_t i = 0; i < got.size(); ++i) {
        const bool bRight = i < want.size() && got[i] == want[i];
        // The last character of a line cut off may be a syllable half composed.
        if (!bRight && !bEnded && i + 1 == got.size()) break;
        ++tally.nTyped;
        if (!bRight) continue;
        ++tally.nCorrect;
        tally.nCorrectStrokes += strokesOf(got[i]);
    }
    // With target "abcd", an ended "abxd" gives 5 typed and 4 right, while "abx" cut off by the
    // time gives 2 and 2.
    if (bEnded) {
        ++tally.nTyped;
        ++tally.nCorrect;
        ++tally.nCorrectStrokes;
    }
    return tally;
}
