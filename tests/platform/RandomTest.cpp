// The program's generator: the same numbers for the same seed, from 0 to 32767.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"

namespace {

std::vector<int> FirstValues(unsigned nSeed, int nCount) {
    // Seeding restarts the generator's shared sequence, so the result does not depend on earlier
    // draws or on test order.
    SeedRandom(nSeed);
    std::vector<int> values;
    for (int i = 0; i < nCount; ++i) values.push_back(NextRandom());
    return values;
}

TEST(RandomTest, FirstValuesForASeed) {
    EXPECT_EQ(FirstValues(1, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    EXPECT_EQ(FirstValues(7, 5), (std::vector<int>{61, 17422, 15215, 7040, 15521}));
}

TEST(RandomTest, ValuesSpanZeroTo32767) {
    int nMin = 32767, nMax = 0;
    // 200000 draws over 32768 possible values average about six each, enough to expect both ends;
    // the fixed seed keeps the outcome repeatable.
    for (int n : FirstValues(12345, 200000)) {
        nMin = std::min(nMin, n);
        nMax = std::max(nMax, n);
    }
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(nMax, 32767);
}

}  // namespace
