// Struck keys folded into per-key sums, the figures read from them, and the heat map's
// colour scale.
#include <gtest/gtest.h>

#include "records/core/HeatScale.h"
#include "records/core/KeyFigures.h"

namespace {

KeyTally Tally(int64_t nStrikes, int64_t nWrong, int64_t nTimedMs, int64_t nTimed) {
    return KeyTally{nStrikes, nWrong, nTimedMs, nTimed};
}

void ExpectTally(const KeyTally& tally, const KeyTally& expected, const char* what) {
    EXPECT_EQ(tally.nStrikes, expected.nStrikes) << what;
    EXPECT_EQ(tally.nWrong, expected.nWrong) << what;
    EXPECT_EQ(tally.nTimedMs, expected.nTimedMs) << what;
    EXPECT_EQ(tally.nTimed, expected.nTimed) << what;
}

const KeyTally* Find(const CKeyTallies& tallies, int64_t nDay, const char* layout, char key) {
    for (const KeyDayTally& row : tallies.Rows()) {
        if (row.nDay == nDay && row.strLayout == layout && row.key == key) return &row.tally;
    }
    return nullptr;
}

}  // namespace

TEST(KeyFiguresTest, StrikesAreFoldedPerDayLayoutAndKey) {
    CKeyTallies tallies;
    // A run as key practice times it: 'a' first (no time yet), 'f' after 300 ms, 's' missed
    // twice before it is struck in 600 ms, 'd' after a pause, 'a' again; then the next day in
    // English.
    const struct {
        int64_t nDay;
        const char* layout;
        KeyStrike strike;
    } strikes[] = {
        {10, "2", {'a', true, -1}},  {10, "2", {'f', true, 300}}, {10, "2", {'s', false, -1}},
        {10, "2", {'s', false, -1}}, {10, "2", {'s', true, 600}}, {10, "2", {'d', true, -1}},
        {10, "2", {'a', true, 100}}, {11, "en", {'a', true, -1}}, {11, "en", {'a', true, 400}},
    };
    for (const auto& s : strikes) tallies.Fold(s.nDay, s.layout, s.strike);

    const struct {
        int64_t nDay;
        const char* layout;
        char key;
        KeyTally expected;
    } cases[] = {
        {10, "2", 'a', Tally(2, 0, 100, 1)},   // a strike with no time counts, untimed
        {10, "2", 'f', Tally(1, 0, 300, 1)},   //
        {10, "2", 's', Tally(3, 2, 600, 1)},   // misses are strikes, wrong and untimed
        {10, "2", 'd', Tally(1, 0, 0, 0)},     //
        {11, "en", 'a', Tally(2, 0, 400, 1)},  // another day and layout: its own row
    };
    EXPECT_EQ(tallies.Rows().size(), std::size(cases));
    for (const auto& c : cases) {
        const KeyTally* pTally = Find(tallies, c.nDay, c.layout, c.key);
        ASSERT_NE(pTally, nullptr) << c.key;
        ExpectTally(*pTally, c.expected, std::string(1, c.key).c_str());
    }

    // Written and cleared: the next strike starts the sums again.
    tallies.Clear();
    EXPECT_TRUE(tallies.IsEmpty());
    tallies.Fold(11, "en", {'a', true, 250});
    ExpectTally(*Find(tallies, 11, "en", 'a'), Tally(1, 0, 250, 1), "after clearing");
}

TEST(KeyFiguresTest, AccuracyAndSpeedComeFromTheSumsAndShiftedKeysJoinTheirPlace) {
    EXPECT_LT(KeyTally().Accuracy(), 0);
    EXPECT_EQ(KeyTally().KeysPerMinute(), 0);
    EXPECT_DOUBLE_EQ(Tally(20, 5, 0, 0).Accuracy(), 75);
    EXPECT_EQ(Tally(10, 0, 3000, 10).KeysPerMinute(), 200);  // 300 ms a key

    const auto places = ByPlace(
        {{'q', Tally(8, 0, 1600, 8)}, {'Q', Tally(2, 2, 400, 1)}, {'!', Tally(1, 0, 0, 0)}});
    ASSERT_EQ(places.size(), 2u);
    ExpectTally(places.at('q'), Tally(10, 2, 2000, 9), "q and Q");
    ExpectTally(places.at('1'), Tally(1, 0, 0, 0), "! on 1");
}

TEST(KeyFiguresTest, HeatScaleRunsFromWeakRedToStrongGreen) {
    const HeatRgb weak = HeatColour(0), middle = HeatColour(0.5), strong = HeatColour(1);
    EXPECT_GT(weak.r, weak.g);
    EXPECT_GT(middle.r, 200);
    EXPECT_GT(middle.g, 150);
    EXPECT_GT(strong.g, strong.r);
    EXPECT_EQ(HeatColour(-3), weak);
    EXPECT_EQ(HeatColour(7), strong);

    const std::map<char, KeyTally> keys = {
        {'a', Tally(20, 0, 4000, 20)},   // 300 a minute, all right
        {'s', Tally(20, 1, 12000, 20)},  // 100 a minute, one wrong
        {'d', Tally(10, 4, 2000, 10)},   // 300 a minute, 60 %
        {'f', Tally(3, 0, 0, 0)},        // no time
        {'g', Tally(2, 0, 9000, 2)},     // too few timed strikes to give a pace
    };
    const HeatSpan speed = SpanOf(keys, HeatMeasure::kSpeed);
    EXPECT_DOUBLE_EQ(speed.dLow, 100);
    EXPECT_DOUBLE_EQ(speed.dHigh, 300);
    EXPECT_DOUBLE_EQ(speed.Position(100), 0);
    EXPECT_DOUBLE_EQ(speed.Position(200), 0.5);
    const HeatSpan accuracy = SpanOf(keys, HeatMeasure::kAccuracy);
    EXPECT_DOUBLE_EQ(accuracy.dLow, 60);  // below the usual 80 %, to hold the weakest key
    EXPECT_DOUBLE_EQ(accuracy.dHigh, 100);
    EXPECT_LT(HeatValue(keys.at('f'), HeatMeasure::kSpeed), 0);
    EXPECT_LT(HeatValue(keys.at('g'), HeatMeasure::kSpeed), 0);
    EXPECT_EQ(WeakestKey(keys, HeatMeasure::kSpeed), 's');
    EXPECT_EQ(WeakestKey(keys, HeatMeasure::kAccuracy), 'd');
    EXPECT_EQ(WeakestKey({}, HeatMeasure::kSpeed), 0);

    // A lone key (or keys all of one speed) sits mid-scale, not at its weak end.
    const std::map<char, KeyTally> lone = {{'a', Tally(3, 0, 900, 3)}};
    const double dLone = HeatValue(lone.at('a'), HeatMeasure::kSpeed);
    EXPECT_DOUBLE_EQ(dLone, 200);
    EXPECT_DOUBLE_EQ(SpanOf(lone, HeatMeasure::kSpeed).Position(dLone), 0.5);

    const HeatSpan none = SpanOf({}, HeatMeasure::kAccuracy);
    EXPECT_DOUBLE_EQ(none.dLow, 80);
    EXPECT_DOUBLE_EQ(none.dHigh, 100);
}

TEST(KeyFiguresTest, HeatMapOffersTheLearnersLayoutOthersWithFiguresAndEnglish) {
    KeyFigures figures;
    using Layouts = std::vector<std::string>;
    EXPECT_EQ(HeatLayouts(figures, "2"), (Layouts{"2", "en"}));
    figures.layouts["39"]['a'] = Tally(1, 0, 0, 0);
    figures.layouts["en"]['a'] = Tally(1, 0, 0, 0);
    figures.layouts["xx"]['a'] = Tally(1, 0, 0, 0);  // no layout of the program's
    EXPECT_EQ(HeatLayouts(figures, "2"), (Layouts{"2", "39", "en"}));
    EXPECT_EQ(HeatLayouts(figures, "39"), (Layouts{"39", "en"}));
}
