/*
 * Checks how stored practice records are summed into figures per day, per period, for today and
 * per text. The fixture appends six records around a fixed day, and its loader asks for the first
 * recorded day before it builds the span and reads the summary. Further tests cover key practice
 * time, a database without records, and the grouping of day figures into longer spans, which needs
 * no database.
 */
#include "records/db/Summary.h"
#include "testing/RecordsFixture.h"

namespace {

constexpr int64_t kToday = 2461000;

class SummaryTest : public RecordsFileTest {
protected:
    void SetUp() override {
        // With speed 0, this record would pull today's short average from 200 down to 100 if it
        // were counted; its 500 ticks make its share of the time easy to tell apart.
        PracticeRecord empty = RecordOn(kToday, Practice::kShort, 0, 0);
        empty.bEmpty = true;
        empty.nTicks = 500;
        ASSERT_EQ(m_db.Append({
                      RecordOn(kToday - 40, Practice::kShort, 900, 10, 0, "old.nrg"),
                      RecordOn(kToday - 3, Practice::kShort, 100, 20, 2, "a.nrg"),
                      RecordOn(kToday - 3, Practice::kShort, 300, 20, 0, "b.nrg"),
                      RecordOn(kToday, Practice::kShort, 200, 10, 5, "a.nrg"),
                      empty,
                      RecordOn(kToday, Practice::kLong, 250, 50, 1, "long.nrg"),
                  }),
                  DbStatus::kOk);
    }

    /// The summary of the last nDays days up to kToday (0: everything recorded).
    RecordsSummary Load(int nDays) {
        RecordsSummary summary;
        QSqlError error;
        std::optional<int64_t> first;
        // EXPECT is used here because the fatal ASSERT macros need a function that returns void.
        EXPECT_TRUE(ReadFirstRecordedDay(m_db.Database(), first, error));
        EXPECT_TRUE(LoadSummary(m_db.Database(), PeriodSpan(kToday, nDays, first), summary, error))
            << error.text().toStdString();
        return summary;
    }

    // Path() comes from the base class, which is constructed before this member.
    CRecordsDb m_db{Path()};
};

TEST_F(SummaryTest, LastSevenDaysGroupsByDayAndPractice) {
    const RecordsSummary s = Load(7);
    // The span includes today, so seven days start six days back and the record from 40 days ago
    // stays out.
    EXPECT_EQ(s.span.nFirstDay, kToday - 6);
    ASSERT_EQ(s.days[0].size(), 2u);
    EXPECT_EQ(s.days[0][0].nDay, kToday - 3);
    EXPECT_EQ(s.days[0][0].Average(), 200);
    EXPECT_EQ(s.days[0][0].nBest, 300);
    // The two records of that day judge 20 each with 2 errors together: 100 - 200 / 40 = 95.
    EXPECT_DOUBLE_EQ(s.days[0][0].Accuracy(), 100 - 100 * 2.0 / 40);
    // The line with nothing to type counts in the time only.
    EXPECT_EQ(s.days[0][1].nCount, 1);
    EXPECT_EQ(s.days[0][1].Average(), 200);
    EXPECT_EQ(s.days[0][1].nTicks, 60 + 500);
    ASSERT_EQ(s.days[1].size(), 1u);

    EXPECT_EQ(s.period[0].nCount, 3);
    EXPECT_EQ(s.period[0].Average(), 200);
    EXPECT_EQ(s.period[0].nBest, 300);
    EXPECT_EQ(s.today[0].nCount, 1);
    EXPECT_EQ(s.today[1].nBest, 250);
}

TEST_F(SummaryTest, BestPerTextIsFastestFirstWithinThePeriod) {
    const RecordsSummary week = Load(7), all = Load(0);
    ASSERT_EQ(week.best.size(), 3u);
    EXPECT_EQ(week.best[0].strFile, QStringLiteral("b.nrg"));
    EXPECT_EQ(week.best[1].strFile, QStringLiteral("long.nrg"));
    EXPECT_EQ(week.best[1].practice, Practice::kLong);
    // a.nrg was typed at 100 and 200; its best, 200, ranks it below long.nrg at 250.
    EXPECT_EQ(week.best[2].strFile, QStringLiteral("a.nrg"));
    EXPECT_EQ(week.best[2].nBest, 200);
    EXPECT_EQ(week.best[2].nCount, 2);

    EXPECT_EQ(all.span.nFirstDay, kToday - 40);
    EXPECT_EQ(all.best[0].strFile, QStringLiteral("old.nrg"));
    EXPECT_EQ(all.period[0].nCount, 4);
}

TEST_F(SummaryTest, KeyPracticeCountsInThePracticeTime) {
    KeyTally slow{10, 1, 7000, 9}, quick{5, 0, 1500, 5};
    ASSERT_EQ(m_db.Append({}, {{kToday, "2", 'f', slow}, {kToday - 2, "en", 'a', quick}}),
              DbStatus::kOk);
    const RecordsSummary s = Load(7);
    // The tally's 7000 becomes 700 here, and the period adds 1500 / 10 = 150 from two days
    // earlier, under another layout, giving 850.
    EXPECT_EQ(s.nKeyTicksToday, 700);
    EXPECT_EQ(s.nKeyTicksPeriod, 850);
}

TEST(SummaryEmpty, NoRecordsGiveZeroesAndNoAccuracy) {
    QTemporaryDir dir(RecordsTempTemplate());
    CRecordsDb db(dir.filePath(QStringLiteral("records.db")));
    ASSERT_EQ(db.Open(), DbStatus::kOk);
    RecordsSummary s;
    QSqlError error;
    std::optional<int64_t> first;
    ASSERT_TRUE(ReadFirstRecordedDay(db.Database(), first, error));
    EXPECT_FALSE(first.has_value());
    ASSERT_TRUE(LoadSummary(db.Database(), PeriodSpan(kToday, 0, first), s, error));
    // With no first recorded day to start from, the span for everything begins today.
    EXPECT_EQ(s.span.nFirstDay, kToday);
    EXPECT_TRUE(s.days[0].empty());
    EXPECT_EQ(s.period[0].Average(), 0);
    // A negative accuracy marks that nothing was judged, which keeps it distinct from a real 0
    // percent.
    EXPECT_LT(s.period[0].Accuracy(), 0);
    EXPECT_TRUE(s.best.empty());
}

TEST(GroupDays, SumsDaysIntoSpansFromTheFirstDay) {
    auto day = [](int64_t n, int nSpeed) {
        DayFigures d;
        d.nDay = n;
        d.nCount = 1;
        d.nSpeedSum = d.nBest = nSpeed;
        return d;
    };
    const std::vector<DayFigures> days{day(100, 10), day(101, 30), day(107, 50), day(110, 70)};
    struct Case {
        int nSpan;
        std::vector<int64_t> starts;
        std::vector<int> averages;
    } cases[] = {
        {1, {100, 101, 107, 110}, {10, 30, 50, 70}},
        {7, {100, 107}, {20, 60}},
        {0, {100, 101, 107, 110}, {10, 30, 50, 70}},  // taken as one day
        {30, {100}, {40}},
    };
    for (const Case& c : cases) {
        // Spans count from day 100: with 7 days, 100 and 101 average 20, while 107 and 110 fall in
        // the next span and average 60. Spans without days give no entry.
        const auto spans = GroupDays(days, 100, c.nSpan);
        ASSERT_EQ(spans.size(), c.starts.size()) << c.nSpan;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].nDay, c.starts[i]) << c.nSpan;
            EXPECT_EQ(spans[i].Average(), c.averages[i]) << c.nSpan;
        }
    }
}

}  // namespace
