// How struck keys count: one timing and one accuracy for the drill, the stage report and
// the records, so that the drill's state and the records agree about every key.
#include <gtest/gtest.h>

#include "keys/KeyRun.h"
#include "keys/StrikeTimer.h"
#include "records/core/KeyFigures.h"
#include "testing/KeyFakes.h"

namespace {

struct TimedStroke {
    KeyStroke stroke;
    StrikeTime expected;
};

}  // namespace

TEST(StrikeTimerTest, ATimeRunsFromTheLastRightPressThroughWrongOnes) {
    const TimedStroke cases[] = {
        {{'a', 'a', -1}, {true, false, -1}},      // a run's first key: no time
        {{'s', 's', 300}, {true, false, 300}},    //
        {{'d', 'f', 200}, {false, true, -1}},     // a wrong key is no strike of d
        {{'d', 'd', 250}, {true, true, 450}},     // d missed first, timed from s
        {{'f', 'f', 5000}, {true, false, 5000}},  // at the limit: still a strike
        {{'g', 'g', 5001}, {true, false, -1}},    // over it: a pause
        {{'h', 'j', -1}, {false, true, -1}},      // a new run begins with a wrong key
        {{'h', 'h', 100}, {true, true, -1}},      // its first right key has no time either
        {{'j', 'j', 120}, {true, false, 120}},    //
    };
    CStrikeTimer timer;
    for (const TimedStroke& c : cases) {
        const StrikeTime time = timer.Time(c.stroke);
        EXPECT_EQ(time.bRight, c.expected.bRight) << c.stroke.expected;
        EXPECT_EQ(time.bMissed, c.expected.bMissed) << c.stroke.expected;
        EXPECT_EQ(time.nMs, c.expected.nMs) << c.stroke.expected;
    }
}

TEST(StrikeTimerTest, AccuracyIsOneFigureForTheStageAndTheRecords) {
    // 29 right of 100: a whole 29 %, not 28 from a fraction a hair under.
    CScriptedLines lines({});  // every line a space
    CKeyRun run(lines);
    int64_t nMs = 0;
    for (int i = 0; i < 71; ++i) run.Press('x', nMs += 100);
    for (int i = 0; i < 29; ++i) run.Press(' ', nMs += 100);
    EXPECT_EQ(run.Accuracy(), 29);
    KeyTally tally{100, 71, 0, 0};
    EXPECT_DOUBLE_EQ(tally.Accuracy(), 29);
}
