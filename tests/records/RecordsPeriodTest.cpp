// The records screen's periods and its practice time, as tables.
#include <gtest/gtest.h>

#include "records/db/RecordsPeriod.h"

namespace {

// A tick is a hundredth of a second. Parts below the shown unit are cut off, not rounded: 5999
// ticks read as 59 seconds. From a minute on seconds are dropped, and zero minutes are left out
// after hours. 390000 ticks are 3900 s, or 65 minutes: 1시간 5분. A negative time reads as zero.
TEST(RecordsPeriodTest, PracticeTimeReadsAsLearnersReadTime) {
    const struct {
        int64_t nTicks;
        const char* text;
    } cases[] = {
        {0, "0초"},
        {99, "0초"},
        {3800, "38초"},
        {5999, "59초"},
        {6000, "1분"},
        {72000, "12분"},
        {359999, "59분"},
        {360000, "1시간"},
        {390000, "1시간 5분"},
        {3600000, "10시간"},
        {36006000, "100시간 1분"},
        {-500, "0초"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PracticeTime(c.nTicks), QString::fromUtf8(c.text)) << c.nTicks;
}

TEST(RecordsPeriodTest, FirstDayOfEachPeriod) {
    constexpr int64_t kToday = 2461000;
    // nDays of 0 means the whole period, which starts at the first record but not later than
    // today.
    const struct {
        int nDays;
        std::optional<int64_t> first;
        int64_t nFirstDay;
        bool bAll;
    } cases[] = {
        {7, std::nullopt, kToday - 6, false},
        {30, kToday - 100, kToday - 29, false},  // a fixed period ignores the first record
        {0, kToday - 100, kToday - 100, true},
        {0, std::nullopt, kToday, true},  // nothing recorded: today alone
        {0, kToday + 3, kToday, true},    // a record dated after today (clock set back)
    };
    for (const auto& c : cases) {
        const DaySpan span = PeriodSpan(kToday, c.nDays, c.first);
        EXPECT_EQ(span.nFirstDay, c.nFirstDay) << c.nDays;
        EXPECT_EQ(span.nToday, kToday);
        EXPECT_EQ(span.bAll, c.bAll);
        // Both ends are included: seven days start at today - 6, and 6 + 1 = 7.
        EXPECT_EQ(span.Days(), kToday - c.nFirstDay + 1);
    }
    EXPECT_EQ(PeriodName(0), QString::fromUtf8("7일"));
    EXPECT_EQ(PeriodName(1), QString::fromUtf8("30일"));
    EXPECT_EQ(PeriodName(2), QString::fromUtf8("전체"));
}

}  // namespace
