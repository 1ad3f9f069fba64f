// The test's figures: each line set against its passage line, and the rates over the test's
// own length.
#include <gtest/gtest.h>

#include "exam/ExamFigures.h"
#include "keyboard/KeyLayout.h"
#include "platform/Codec.h"

namespace {

std::string Cp(const char* utf8) { return ToCp949(QString::fromUtf8(utf8)); }

}  // namespace

// Typed and target are compared position by position. In "Te cat " against "The cat" only the T
// matches, and the key that ends the line makes the second right character.
TEST(ExamFiguresTest, ALineCountsItsCharactersTypedRightAndTheirStrokes) {
    const StrokeCounter strokes = StrokesOn(CKeyLayout::Hangul("2"));
    const struct {
        const char* name;
        const char* typed;
        const char* target;
        // True when the learner finished the line, which adds one typed character, one right one
        // and one stroke. False when time ran out in it: a last character that does not match is
        // then left out instead of counted wrong, as 그 may still have become 글.
        bool bEnded;
        int64_t nTyped, nCorrect, nCorrectStrokes;
    } cases[] = {
        // 한 3 keys, 글 3, space 1, 값 4; the key that ends a line is its end, one right.
        {"AllRightEnded", "한글 값.", "한글 값.", true, 6, 6, 3 + 3 + 1 + 4 + 1 + 1},
        {"OneWrongSyllable", "한걸 값.", "한글 값.", true, 6, 5, 3 + 1 + 4 + 1 + 1},
        {"ShiftedJamoIsOneKey", "까", "까", true, 2, 2, 2 + 1},
        {"EnglishLettersOneEach", "The cat", "The cat", true, 8, 8, 8},
        {"MissingLetterPutsTheRestOutOfStep", "Te cat ", "The cat", true, 8, 2, 2},
        {"CutOffRightSoFar", "The c", "The cat", false, 5, 5, 5},
        {"CutOffInAWrongLetterLeftOut", "The cx", "The cat", false, 5, 5, 5},
        {"CutOffInASyllableBeingComposed", "한그", "한글", false, 1, 1, 3},
        {"CutOffInAComposedSyllable", "한글", "한글 값", false, 2, 2, 6},
        {"NothingTyped", "", "한글", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExamTally tally = TallyLine(Cp(c.typed), Cp(c.target), c.bEnded, strokes);
        EXPECT_EQ(tally.nTyped, c.nTyped);
        EXPECT_EQ(tally.nCorrect, c.nCorrect);
        EXPECT_EQ(tally.nCorrectStrokes, c.nCorrectStrokes);
        // TallyLine leaves this at zero; the count of all strokes made, which the speed is worked
        // out from, has to be filled in by the caller.
        EXPECT_EQ(tally.nStrokes, 0);
    }
}

TEST(ExamFiguresTest, SebeolsikCountsItsOwnKeys) {
    // 3f: ㅎ ㅏ ㄴ three keys as on dubeolsik; a compound vowel takes two.
    const StrokeCounter strokes = StrokesOn(CKeyLayout::Hangul("3f"));
    EXPECT_EQ(strokes(Cp("한")), 3);
    // ㄱ is one key and ㅘ two, ㅗ then ㅏ.
    EXPECT_EQ(strokes(Cp("과")), 3);
    EXPECT_EQ(strokes("a"), 1);
}

TEST(ExamFiguresTest, FiguresAreOverTheTestsLength) {
    const struct {
        const char* name;
        ExamTally tally;
        // Hundredths of a second, so 6000 is one minute.
        int64_t nTicks;
        ExamFigures expected;
    } cases[] = {
        {"OneMinute", {350, 300, 120, 115}, 6000, {350, 300, 95.8, 24, 19}},
        {"ThreeMinutes", {900, 840, 360, 360}, 18000, {300, 280, 100, 24, 24}},
        {"AccuracyTruncatedToATenth", {10, 9, 3, 2}, 6000, {10, 9, 66.6, 0, 0}},
        {"NothingTyped", {1, 0, 0, 0}, 6000, {1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first row 120 characters at five to a word give 24 WPM, and the 5 wrong ones take
        // off 5 for a net 19. Accuracy is 115 / 120, cut to 95.8. The net never shows below zero
        // (3 typed with 1 wrong gives 0), and with nothing typed the accuracy is 0 rather than a
        // division by zero.
        const ExamFigures f = FiguresOf(c.tally, c.nTicks);
        EXPECT_EQ(f.nSpeed, c.expected.nSpeed);
        EXPECT_EQ(f.nCorrectSpeed, c.expected.nCorrectSpeed);
        EXPECT_DOUBLE_EQ(f.dAccuracy, c.expected.dAccuracy);
        EXPECT_EQ(f.nWpm, c.expected.nWpm);
        EXPECT_EQ(f.nNetWpm, c.expected.nNetWpm);
    }
}
