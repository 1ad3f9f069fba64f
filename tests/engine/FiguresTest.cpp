#include <gtest/gtest.h>

#include "engine/Figures.h"

TEST(SpeedTest, StrokesPerMinuteFromTenMillisecondTicks) {
    EXPECT_EQ(StrokesPerMinute(10, 100), 600);
    EXPECT_EQ(StrokesPerMinute(1, 2), 3000);
    EXPECT_EQ(StrokesPerMinute(7, 0), 0);
    EXPECT_EQ(AverageSpeed({192, 193}), 192);
    EXPECT_EQ(AverageSpeed({}), 0);
}

TEST(SpeedTest, TickMeterCountsElapsedPeriodsAtLeastOne) {
    CTickMeter meter;
    EXPECT_EQ(meter.Next(1000), 1);  // the first tick
    EXPECT_EQ(meter.Next(1009), 1);
    EXPECT_EQ(meter.Next(1020), 1);
    EXPECT_EQ(meter.Next(1020), 1);  // never zero
    EXPECT_EQ(meter.Next(1074), 5);  // a late timer fires once for several periods
}
