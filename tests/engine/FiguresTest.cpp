// Each figure has one formula, whichever screen or file shows it.
#include <gtest/gtest.h>

#include "engine/Figures.h"

// A minute holds 6000 ticks, so 10 strokes in 100 ticks are 10 * 6000 / 100 = 600. No ticks give 0
// instead of a division by zero.
TEST(FiguresTest, StrokesPerMinuteFromTenMillisecondTicks) {
    EXPECT_EQ(StrokesPerMinute(10, 100), 600);
    EXPECT_EQ(StrokesPerMinute(1, 2), 3000);
    EXPECT_EQ(StrokesPerMinute(7, 0), 0);
    EXPECT_EQ(StrokesPerMinute(int64_t{3'000'000}, 1000), 18'000'000);  // no overflow on sums
    // The mean is 192.5 and is truncated; an empty list gives 0.
    EXPECT_EQ(AverageSpeed({192, 193}), 192);
    EXPECT_EQ(AverageSpeed({}), 0);
}

// 300 characters are 60 words. Over 18000 ticks, or three minutes, two errors leave 58 / 3 = 19.3,
// cut to 19.
TEST(FiguresTest, WordsAMinuteAreFiveCharactersLessTheErrorsLeft) {
    const struct {
        int64_t nChars, nErrorsLeft, nTicks;
        int nWpm, nNet;
    } cases[] = {
        {300, 0, 6000, 60, 60},  {300, 4, 6000, 60, 56}, {304, 0, 6000, 60, 60},  // truncated
        {300, 2, 18000, 20, 19}, {10, 3, 6000, 2, 0},  // never below nothing
        {10, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsPerMinute(c.nChars, c.nTicks), c.nWpm) << c.nChars << " in " << c.nTicks;
        EXPECT_EQ(NetWordsPerMinute(c.nChars, c.nErrorsLeft, c.nTicks), c.nNet)
            << c.nChars << " less " << c.nErrorsLeft << " in " << c.nTicks;
    }
}

// The time is in milliseconds, so 2 in 1200 give 100. A zero or negative time gives 0.
TEST(FiguresTest, PerMinuteRoundsToTheNearest) {
    const struct {
        double dCount, dMs;
        int nPerMinute;
    } cases[] = {
        {1, 300, 200}, {2, 1200, 100}, {10, 3000, 200}, {1, 270, 222},
        {1, 280, 214}, {0, 500, 0},    {5, 0, 0},       {5, -10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PerMinute(c.dCount, c.dMs), c.nPerMinute) << c.dCount << " in " << c.dMs;
}

// With nothing judged the percentage is -1, while the whole figure reads 100. More errors than
// judged characters give 0, and 66.7 is cut to 66.
TEST(FiguresTest, AccuracyIsOneFigureForEveryPractice) {
    const struct {
        int64_t nJudged, nWrong;
        double dPercent;
        int nWhole;
    } cases[] = {
        {0, 0, -1, 100}, {4, 1, 75, 75}, {100, 29, 71, 71},     {100, 71, 29, 29},  // 29, not 28
        {3, 3, 0, 0},    {3, 4, 0, 0},   {3, 1, 200.0 / 3, 66},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AccuracyPercent(c.nJudged, c.nWrong), c.dPercent) << c.nJudged;
        EXPECT_EQ(WholeAccuracy(c.nJudged, c.nWrong), c.nWhole) << c.nJudged;
    }
}

TEST(FiguresTest, TickMeterCountsElapsedPeriodsAtLeastOne) {
    CTickMeter meter;
    EXPECT_EQ(meter.Next(1000), 1);  // the first tick
    EXPECT_EQ(meter.Next(1009), 1);
    EXPECT_EQ(meter.Next(1020), 1);
    EXPECT_EQ(meter.Next(1020), 1);  // never zero
    // 54 ms after the previous reading hold five whole periods of 10 ms.
    EXPECT_EQ(meter.Next(1074), 5);  // a late timer fires once for several periods
}
