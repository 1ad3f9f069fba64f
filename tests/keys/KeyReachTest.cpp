// A key's reach, and how much reach costs a learner, from their keys' times.
#include <gtest/gtest.h>

#include "keys/KeyReach.h"
#include "keys/KeyStat.h"

namespace {

// A learner whose keys take nHomeMs times their reach scaled by dScale; one key dSlow times
// slower still.
DrillState LearnerOf(const std::string& keys, double dHomeMs, double dScale, char slow = 0) {
    DrillState state;
    state.introduced = keys;
    for (const char key : keys) {
        KeyStat& stat = state.stats[key];
        stat.dMs = dHomeMs * LearnerReach(key, dScale) * (key == slow ? 3 : 1);
        stat.nSamples = 40;
        stat.bPassed = true;
    }
    return state;
}

}  // namespace

TEST(KeyReachTest, FarKeysShiftAndTheDigitRowTakeLonger) {
    const struct {
        char key;
        double dReach;
    } rows[] = {{'f', 1},      {'j', 1},    {'g', 1.05},  {'a', 1.2}, {'e', 1.1},
                {'b', 1.2075}, {'1', 1.68}, {'P', 1.782}, {' ', 1}};
    for (const auto& row : rows) EXPECT_NEAR(KeyReach(row.key), row.dReach, 1e-9) << row.key;
}

TEST(KeyReachTest, TheLearnersScaleAndSpeedComeFromTheirKeysAndOneSlowKeyDoesNotSwayThem) {
    const std::string keys = "fjdkslaeiruoPQ1";
    const struct {
        const char* name;
        std::string keys;
        double dScale;
        char slow;
        double dFitted;
    } rows[] = {
        {"reach as the table has it", keys, 1, 0, 1},
        {"reach costs this learner more", keys, 1.5, 0, 1.5},
        {"and one key three times slower", keys, 1.5, 'e', 1.5},
        {"little reach", keys, 0.5, 0, 0.5},
        {"too few keys off home: the table", "fjdkse", 2, 0, 1},
    };
    for (const auto& row : rows) {
        const DrillState state = LearnerOf(row.keys, 240, row.dScale, row.slow);
        const double dScale = FitReachScale(state);
        EXPECT_NEAR(dScale, row.dFitted, 0.051) << row.name;
        // 240 ms on a home key is 250 keys a minute, however far the keys measured are.
        EXPECT_NEAR(LearnerLevel(state, row.dScale).value(), 250, 1) << row.name;
    }
    EXPECT_FALSE(LearnerLevel(LearnerOf("fj", 240, 1), 1)) << "too few keys to tell";
}
