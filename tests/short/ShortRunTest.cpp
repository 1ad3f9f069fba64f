// The short practice run without a screen: typed sequences and the figures they give.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "short/ShortRun.h"
#include "testing/RunTypist.h"

namespace {

using Texts = std::vector<std::string>;

// "abc" typed right, one text per tick, and finished by Enter: 4 strokes over 5 ticks.
const Texts kRight = {"", "a", "ab", "abc", "abc\r"};
// The same with seven idle ticks before Enter: 4 strokes over 11 ticks.
const Texts kSlow = {"", "a", "ab", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc\r"};

// Puts typed sequences one after the other. Each part begins with an empty text, which starts the
// count of the next sentence.
Texts Join(std::initializer_list<Texts> parts) {
    Texts all;
    for (const Texts& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One typed sequence and the figures expected after its last tick. Speeds are strokes * 6000 /
// ticks in whole numbers; nRunPos is the place within the run, while nLinesDone and nRunsOver are
// counted by the typist.
struct ShortCase {
    const char* name;
    Texts sentences;
    int nRepeat;
    Texts typed;
    int nCurrent, nBest, nAverage, nLastErrors, nRunPos, nLinesDone, nRunsOver;
};

class ShortRunTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortRunTest, FiguresAfterTyping) {
    const ShortCase& c = GetParam();
    // The run picks its sentences at random; a fixed seed makes each case repeatable.
    SeedRandom(7);
    CShortRun run(c.nRepeat);
    run.Load(c.sentences);
    run.Start();
    CRunTypist typist{run};
    typist.Type(c.typed);
    EXPECT_EQ(run.Current(), c.nCurrent);
    EXPECT_EQ(run.Best(), c.nBest);
    EXPECT_EQ(run.Average(), c.nAverage);
    EXPECT_EQ(run.LastErrors(), c.nLastErrors);
    EXPECT_EQ(run.RunPos(), c.nRunPos);
    EXPECT_EQ(typist.nLinesDone, c.nLinesDone);
    EXPECT_EQ(typist.nRunsOver, c.nRunsOver);
}

// Four strokes give 24000 / 5 = 4800 or 24000 / 11 = 2181, and their average is cut to 3490. In
// the corrected case the field becomes empty again, which restarts the ticks but keeps the error,
// so the speed is still 4800. The sentence that ends a run does not move the position: with a
// repeat count of 2 it stays at 1, with 0 it never leaves 0. An empty sentence is finished by any
// character and has speed 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, ShortRunTest,
    ::testing::Values(
        ShortCase{"TypedRight", {"abc"}, 30, kRight, 4800, 4800, 4800, 0, 1, 1, 0},
        ShortCase{
            "TypedToItsLengthStays", {"abc"}, 30, {"", "a", "ab", "abc"}, 0, 0, 0, 0, 0, 0, 0},
        ShortCase{"SlowerSentenceKeepsTheBest",
                  {"abc"},
                  30,
                  Join({kRight, kSlow}),
                  2181,
                  4800,
                  (4800 + 2181) / 2,
                  0,
                  2,
                  2,
                  0},
        ShortCase{"CorrectedErrorStillCounts",
                  {"abc"},
                  30,
                  {"", "x", "", "a", "ab", "abc", "abc\r"},
                  4800,
                  4800,
                  4800,
                  1,
                  1,
                  1,
                  0},
        ShortCase{"FinishingTickAddsNoError",
                  {"abc"},
                  30,
                  {"", "a", "ab", "abx", "abxy"},
                  4800,
                  4800,
                  4800,
                  1,
                  1,
                  1,
                  0},
        ShortCase{"EmptySentenceHasNoSpeed", {""}, 30, {"", "x", "", "y"}, 0, 0, 0, 0, 2, 2, 0},
        ShortCase{"RunEndsAfterTheRepeatCount",
                  {"abc"},
                  2,
                  Join({kRight, kRight}),
                  4800,
                  4800,
                  4800,
                  0,
                  1,
                  2,
                  1},
        ShortCase{"RepeatOfZeroEndsEverySentence",
                  {"abc"},
                  0,
                  Join({kRight, kRight}),
                  4800,
                  4800,
                  4800,
                  0,
                  0,
                  2,
                  2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ShortRunRestartTest, GoingOnKeepsTheFiguresAndAnotherTextClearsThem) {
    SeedRandom(7);
    // With a repeat count of 1 each finished sentence ends the run, so Continue has to come before
    // more typing.
    CShortRun run(1);
    run.Load({"abc"});
    run.Start();
    CRunTypist typist{run};
    typist.Type(kRight);
    ASSERT_EQ(typist.nRunsOver, 1);
    EXPECT_EQ(run.RunPos(), 0);
    run.Continue();
    typist.Type(kSlow);
    EXPECT_EQ(run.Best(), 4800);
    EXPECT_EQ(run.Average(), (4800 + 2181) / 2);

    // Changing the text takes a step in the run as a finished sentence does, and with a count of 1
    // that step already reaches the end.
    const TickResult result = run.ChangeText({"xyz"});
    EXPECT_TRUE(result.bClearFields);
    EXPECT_TRUE(result.bRunOver) << "the run position carries on: the text ends this run";
    EXPECT_EQ(run.TargetLine(), "xyz");
    EXPECT_EQ(run.Best(), 0);
    EXPECT_EQ(run.Average(), 0);
    EXPECT_EQ(run.Current(), 0);
    // Had the two earlier speeds stayed in the sum, the average would be (4800 + 2181 + 4800) / 3
    // = 3927.
    typist.Type({"", "x", "xy", "xyz", "xyz\r"});
    EXPECT_EQ(run.Average(), 4800) << "no speed of the earlier text is left in the average";
}

TEST(ShortRunFinishedTest, EachFinishedSentenceReportsItsFiguresOnce) {
    SeedRandom(7);
    CShortRun run(30);
    run.Load({"abc"});
    run.Start();
    CRunTypist typist{run};
    // Seven ticks are typed but five are reported: the empty text after the wrong letter starts
    // the count again.
    typist.Type({"", "x", "", "a", "ab", "abc", "abc\r"});
    ASSERT_EQ(typist.finished.size(), 1u);
    const FinishedLine& line = typist.finished[0];
    EXPECT_EQ(line.nStrokes, 4);
    EXPECT_EQ(line.nTicks, 5);
    EXPECT_EQ(line.nSpeed, run.Current());
    EXPECT_EQ(line.nJudged, 3) << "the three characters, not the Enter that finished them";
    EXPECT_EQ(line.nErrors, 1) << "the corrected error still counts";
    EXPECT_FALSE(line.bEmpty);

    typist.Type(kRight);
    ASSERT_EQ(typist.finished.size(), 2u);
    EXPECT_EQ(typist.finished[1].nErrors, 0) << "errors start again with each sentence";

    EXPECT_FALSE(run.ChangeText({"xyz"}).finished) << "a text changed midway finishes nothing";
    // Loading the empty sentence lets a single character finish it; the result is marked empty so
    // that it can be told from a typed one.
    run.Load({""});
    typist.Type({"", "x"});
    ASSERT_EQ(typist.finished.size(), 3u);
    EXPECT_TRUE(typist.finished[2].bEmpty);
}

TEST(ShortRunStartTest, FirstSentenceComesFromTheFirst328) {
    // Each sentence is its own index as text, so the target line tells which one was drawn. Fifty
    // seeds try the bound on many draws.
    Texts sentences(1000);
    for (size_t i = 0; i < sentences.size(); ++i) sentences[i] = std::to_string(i);
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        CShortRun run(30);
        run.Load(sentences);
        run.Start();
        EXPECT_LT(std::stoi(run.TargetLine()), 328);
    }
}

}  // namespace
