// The long practice run without a screen: typed texts and the rows, pages and average
// they give.
#include <gtest/gtest.h>

#include "long/LongRun.h"
#include "testing/RunTypist.h"

namespace {

using Texts = std::vector<std::string>;

// Gives nCount different lines, "line0" onwards, so a test can tell by the text which line it
// sees.
Texts Lines(int nCount) {
    Texts lines;
    for (int i = 0; i < nCount; ++i) lines.push_back("line" + std::to_string(i));
    return lines;
}

// Types the current line whole and finishes it with Enter: 2 strokes over 3 ticks.
void TypeLine(CLongRun& run, CRunTypist& typist) {
    // The line is copied first, because the Enter moves the run on to the next one. Each string is
    // the whole content of the field at one tick: empty, full, and full with the Enter.
    const std::string line = run.TargetLine();
    typist.Type({"", line, line + "\r"});
}

// 2 * 6000 / 3 = 4000. The whole line arrives in one tick, so the length of the text does not
// change the speed.
constexpr int kLineSpeed = 2 * 6000 / 3;

// One text, how many of its lines are typed, and what the run must show then: the row on the page
// (0 to 2 while typing), the line at the top of the page, the average speed and how often the run
// ended.
struct LongCase {
    const char* name;
    Texts lines;
    int nLinesTyped;
    int nRow, nTopLine, nAverage, nRunsOver;
};

class LongRunTest : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongRunTest, RowsPagesAndAverage) {
    const LongCase& c = GetParam();
    CLongRun run;
    run.Load(c.lines);
    CRunTypist typist{run};
    for (int i = 0; i < c.nLinesTyped; ++i) TypeLine(run, typist);
    EXPECT_EQ(run.Row(), c.nRow);
    EXPECT_EQ(run.TopLine(), c.nTopLine);
    EXPECT_EQ(run.Average(), c.nAverage);
    EXPECT_EQ(typist.nRunsOver, c.nRunsOver);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongRunTest,
    ::testing::Values(LongCase{"FirstRowDone", Lines(6), 1, 1, 0, kLineSpeed, 0},
                      LongCase{"ThirdRowTurnsThePage", Lines(6), 3, 0, 3, kLineSpeed, 0},
                      LongCase{"SixLinesEnd", Lines(6), 6, 0, 6, kLineSpeed, 1},
                      LongCase{"LastOfFourLinesIsAskedFor", Lines(4), 3, 0, 3, kLineSpeed, 0},
                      LongCase{"FourLinesEnd", Lines(4), 4, 1, 3, kLineSpeed, 1},
                      LongCase{"OneLineEnds", {"only"}, 1, 1, 0, kLineSpeed, 1},
                      LongCase{
                          "EmptyLinesLeaveTheAverageAlone", {"", "ab", ""}, 3, 0, 3, kLineSpeed, 1},
                      LongCase{"OnlyEmptyLines", {"", ""}, 2, 2, 0, 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LongRunLineTest, SpeedsOfDifferentLinesAverageEvenly) {
    CLongRun run;
    run.Load({"ab", "ab"});
    CRunTypist typist{run};
    typist.Type({"", "a", "ab", "ab\r"});                 // 3 strokes over 4 ticks
    typist.Type({"", "a", "a", "a", "a", "ab", "ab\r"});  // 3 over 7
    // 3 * 6000 / 4 = 4500 and 3 * 6000 / 7 = 2571, whose mean is 3535. Each line weighs the same:
    // putting strokes and ticks together, 6 over 11, would give 3272 instead.
    EXPECT_EQ(run.Average(), (4500 + 2571) / 2);
}

TEST(LongRunLineTest, PastTheEndRowsReadAsEmptyLines) {
    CLongRun run;
    run.Load(Lines(4));
    EXPECT_EQ(run.LastLine(), 3);
    EXPECT_EQ(run.Line(3), "line3");
    EXPECT_EQ(run.Line(4), "");
    // A line number below zero is answered with an empty line too, so a caller may ask for rows
    // outside the text.
    EXPECT_EQ(run.Line(-1), "");
}

TEST(LongRunLineTest, MarksLandUnderTheRowBeingTyped) {
    CLongRun run;
    run.Load(Lines(6));
    CRunTypist typist{run};
    TypeLine(run, typist);
    // An empty tick begins the line, then "x" is wrong against "line1" and asks for a mark.
    run.Tick("", 1);
    run.Tick("x", 1);
    ASSERT_EQ(run.Check().PaintRequest(), kPaintMark);
    // The second row is being typed, so the mark lies one row height, 80, below the first row's
    // 113.
    EXPECT_EQ(run.Check().PendingMarkRect().top, 113 + 80);
}

TEST(LongRunLineTest, AnotherTextStartsOnItsFirstPageWithNoSpeed) {
    CLongRun run;
    run.Load(Lines(6));
    CRunTypist typist{run};
    // Four lines leave the run on row 1 of the second page with a speed, so each value that Load
    // must reset differs from its starting value.
    for (int i = 0; i < 4; ++i) TypeLine(run, typist);
    ASSERT_GT(run.Average(), 0);
    run.Load({"English one", "English two"});
    EXPECT_EQ(run.Row(), 0);
    EXPECT_EQ(run.TopLine(), 0);
    EXPECT_EQ(run.Average(), 0);
    EXPECT_EQ(run.Line(2), "") << "no line of the earlier text shows again";
    TypeLine(run, typist);
    EXPECT_EQ(run.Average(), kLineSpeed);
}

TEST(LongRunLineTest, LongTextIsTypedThroughToTheEnd) {
    CLongRun run;
    run.Load(Lines(2000));
    CRunTypist typist{run};
    for (int i = 0; i < 1999; ++i) TypeLine(run, typist);
    // 1999 = 666 * 3 + 1, so 666 pages are turned and the top line is 1998. One line is still to
    // be typed, and the run must not have ended yet.
    EXPECT_EQ(run.TopLine(), 1998);
    EXPECT_EQ(typist.nRunsOver, 0);
    TypeLine(run, typist);
    EXPECT_EQ(typist.nRunsOver, 1);
}

}  // namespace
