#pragma once
// The figures of a typing test. Every change of the field's text is a stroke, as everywhere in
// the program; each line, once ended (or when the time is up), is set against the passage
// character by character: the characters typed right, and the strokes they take, give the net
// figures. The time is the test's own length, however early the last key came.
#include <cstdint>
#include <functional>
#include <string_view>

class CKeyLayout;

struct ExamTally {
    int64_t nStrokes = 0;         ///< every change of the field's text
    int64_t nCorrectStrokes = 0;  ///< the strokes the characters typed right take
    int64_t nTyped = 0;           ///< characters left in the lines, each line's end one of them
    int64_t nCorrect = 0;         ///< of them, those typed right

    void Add(const ExamTally& other);
    int64_t ErrorsLeft() const { return nTyped - nCorrect; }
};

struct ExamFigures {
    int nSpeed = 0;         ///< 타수: strokes a minute
    int nCorrectSpeed = 0;  ///< 정타수: strokes of the characters typed right, a minute
    double dAccuracy = 0;   ///< 정확도: characters typed right over those typed, per cent, in
                            ///< tenths truncated; 0 when nothing was typed
    int nWpm = 0;           ///< characters typed, five to a word, a minute
    int nNetWpm = 0;        ///< the same less one word for each error left
};

/// The figures of a test nTicks long (10 ms units).
ExamFigures FiguresOf(const ExamTally& tally, int64_t nTicks);

/// The strokes that type one character (code page 949): a Hangul syllable its keys on the
/// layout (한 three, 값 four), anything else one.
using StrokeCounter = std::function<int(std::string_view character)>;
StrokeCounter StrokesOn(const CKeyLayout& layout);

/// A line as typed set against its passage line, character by character (a missing or extra
/// character puts the rest out of step, as the rings show). bEnded: the key after it ended the
/// line; that key stands for the line's end, one more character typed right. A line cut off by
/// the time may end in a syllable still being composed: its last character counts only if
/// right. Strokes are not counted here.
ExamTally TallyLine(std::string_view typed, std::string_view target, bool bEnded,
                    const StrokeCounter& strokesOf);
