// What the drill shows of a learner's progress: the key strip and the new key's banner.
#include <gtest/gtest.h>

#include "keys/AdaptiveDrill.h"
#include "keys/DrillProgress.h"

namespace {

KeyStat Known(double dMs, int nSamples) {
    KeyStat stat;
    stat.dMs = dMs;
    stat.nSamples = nSamples;
    return stat;
}

std::string Keys(const std::vector<StripKey>& strip) {
    std::string keys;
    for (const StripKey& item : strip) keys += item.key;
    return keys;
}

}  // namespace

TEST(DrillProgressTest, TheStripColoursEachKeyByHowWellItIsKnown) {
    DrillCorpus corpus;
    corpus.keyOrder = "asdfjkle";
    DrillState state;
    state.bPlaced = true;
    state.introduced = "asdfjk";
    state.stats['a'] = Known(200, 30);  // 300 a minute: passes
    state.stats['s'] = Known(400, 30);  // 150 a minute: too slow
    state.stats['d'] = Known(200, 3);   // too few strikes
    state.stats['f'] = Known(400, 30);  // stepped aside
    state.stats['f'].bWeak = true;
    CAdaptiveDrill drill(corpus, state, 1);
    drill.NextLine();
    const std::vector<StripKey> strip = ProgressStrip(drill, 32);
    ASSERT_EQ(Keys(strip), "asdfjkle") << "every key, in the order they come";
    const KeyProgress expected[] = {
        KeyProgress::Passing,  KeyProgress::Learning, KeyProgress::Learning, KeyProgress::Weak,
        KeyProgress::Learning, KeyProgress::Learning, KeyProgress::NotYet,   KeyProgress::NotYet};
    // How near each is to its own target: 300 a minute is there, 150 not yet, none nowhere.
    const double near[] = {1, 0.5, 1, 0.5, 0, 0, 0, 0};
    int nFocused = 0;
    for (size_t i = 0; i < strip.size(); ++i) {
        EXPECT_EQ(strip[i].progress, expected[i]) << strip[i].key;
        EXPECT_NEAR(strip[i].dNearTarget, near[i], 0.45) << strip[i].key;
        if (strip[i].bFocus) {
            ++nFocused;
            EXPECT_EQ(strip[i].key, drill.Focus());
        }
    }
    EXPECT_EQ(nFocused, drill.Focus() ? 1 : 0);
    EXPECT_EQ(KeyKpm(state.stats['s']), 150);
    EXPECT_EQ(KeyKpm(KeyStat{}), 0);
}

TEST(DrillProgressTest, ALongStripShowsTheKeysBeingLearntAndAFewAhead) {
    DrillCorpus corpus;
    corpus.keyOrder = "abcdefghijklmnopqrst";
    const struct {
        const char* introduced;
        int nMax;
        const char* shown;
    } cases[] = {
        {"abcdef", 16, "abcdefghijklmnop"},      // from the first key
        {"abcdefg", 8, "fghijklm"},              // up to six keys past the last one introduced
        {"abcdefghijklmnopqrs", 8, "mnopqrst"},  // never past the last key
    };
    for (const auto& c : cases) {
        DrillState state;
        state.bPlaced = true;
        state.introduced = c.introduced;
        CAdaptiveDrill drill(corpus, state, 1);
        EXPECT_EQ(Keys(ProgressStrip(drill, c.nMax)), c.shown) << c.introduced;
    }
}

TEST(DrillProgressTest, ANewKeysBannerShowsForAWhileFromWhenItCanBeSeen) {
    CNewKeyBanner banner;
    banner.Start('g');  // the first lesson's key: shown before the clock starts
    EXPECT_EQ(banner.Key(), 'g');
    const struct {
        char newKey;
        int64_t nNowMs;
        char shown;
        bool bChanged;
    } steps[] = {
        {'g', 1000, 'g', false},  // the first stroke starts the clock
        {'g', 1000 + kBannerMs - 1, 'g', false},
        {'g', 1000 + kBannerMs, 0, true},  // gone once its time is up
        {'g', 90000, 0, false},            // the same lesson brings no banner again
        {0, 91000, 0, false},              // a lesson without a new key
        {'h', 92000, 'h', true},           // the next new key
        {'h', 92000 + kBannerMs, 0, true},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(banner.Update(s.newKey, s.nNowMs), s.bChanged) << s.nNowMs;
        EXPECT_EQ(banner.Key(), s.shown) << s.nNowMs;
    }
}
