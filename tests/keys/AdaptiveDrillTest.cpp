#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/TextReader.h"
#include "keyboard/KeyLayout.h"
#include "keys/AdaptiveDrill.h"
#include "platform/Codec.h"
#include "testing/KeyFakes.h"

namespace {

// Shipped texts the drill draws its words from.
std::vector<QString> LinesOf(std::initializer_list<const char*> names) {
    std::vector<QString> lines;
    for (const char* name : names) {
        const PracticeText text = ReadPracticeText(std::string(NRGS_SOURCE_DIR) + "/data/" + name,
                                                   std::numeric_limits<size_t>::max());
        for (const std::string& line : text.lines) lines.push_back(FromCp949(line));
    }
    return lines;
}

std::vector<QString> EnglishLines() { return LinesOf({"engword.nrg", "commone.nrg"}); }

class AdaptiveDrillTest : public ::testing::Test {
protected:
    AdaptiveDrillTest() : m_corpus(BuildDrillCorpus(CKeyLayout::English(), EnglishLines())) {}
    DrillCorpus m_corpus;
};

}  // namespace

TEST_F(AdaptiveDrillTest, TheCorpusStartsOnTheHomeRowAndKeepsWordsOfItsKeys) {
    ASSERT_GE(m_corpus.keyOrder.size(), 26u);
    EXPECT_EQ(m_corpus.keyOrder.substr(0, kStartKeys).find_first_not_of("asdfghjkl;"),
              std::string::npos);
    EXPECT_EQ(m_corpus.keyOrder[kStartKeys], 'e');  // the most frequent key off the home row
    EXPECT_GT(m_corpus.words.size(), 500u);
    for (const DrillWord& word : m_corpus.words) {
        ASSERT_EQ(word.keys.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << word.keys;
        EXPECT_NE(word.keys.find_first_of("aeiouy"), std::string::npos) << word.keys;
    }
    const auto has = [&](const char* keys) {
        return std::any_of(m_corpus.words.begin(), m_corpus.words.end(),
                           [&](const DrillWord& word) { return word.keys == keys; });
    };
    EXPECT_FALSE(has("shouldn"));  // no piece of a contraction
}

// Strikes written as text: each character a strike of the key ('.' a strike 150 ms after the
// last, '-' one at 600 ms, 'x' a 150 ms strike with a wrong key first).
KeyStat Struck(std::string_view strikes) {
    KeyStat stat;
    for (const char c : strikes) stat.Add(c == '-' ? 600 : 150, c == 'x');
    return stat;
}

TEST(KeyStatTest, AKeyPassesWithEnoughFastStrikesAndFewMissesInItsLastThirty) {
    const struct {
        const char* name;
        std::string strikes;
        int nTargetKpm;
        bool bPasses;
    } rows[] = {
        {"too few strikes", std::string(7, '.'), 200, false},
        {"enough fast strikes", std::string(8, '.'), 200, true},
        {"two misses are within the limit", "x.x" + std::string(10, '.'), 200, true},
        {"three misses are not", "x.x.x" + std::string(10, '.'), 200, false},
        {"a miss thirty strikes ago is forgotten", "xxx" + std::string(30, '.'), 200, true},
        {"slow lately", std::string(10, '.') + std::string(10, '-'), 200, false},
        {"a target above the key's speed", std::string(10, '.'), 500, false},
    };
    for (const auto& row : rows) {
        const KeyStat stat = Struck(row.strikes);
        EXPECT_EQ(stat.IsConfident(row.nTargetKpm), row.bPasses) << row.name;
        EXPECT_EQ(stat.Confidence(row.nTargetKpm) >= 1, row.bPasses) << row.name;
    }
    EXPECT_EQ(KeyStat{}.Confidence(kDefaultTargetKpm), 0);
}

// A drill whose first keys have the given strikes, its learner already placed.
CAdaptiveDrill DrillWith(const DrillCorpus& corpus, const std::vector<std::string>& strikes) {
    DrillState state;
    state.bPlaced = true;
    for (size_t i = 0; i < strikes.size(); ++i) {
        state.introduced += corpus.keyOrder[i];
        if (!strikes[i].empty()) state.stats[corpus.keyOrder[i]] = Struck(strikes[i]);
    }
    return CAdaptiveDrill(corpus, state, 5);
}

TEST_F(AdaptiveDrillTest, TheFocusIsTheLeastConfidentKeyThatDoesNotPassTheNewestOnATie) {
    const std::string fast(12, '.'), slow(12, '-'), missed = "xxx" + std::string(9, '.');
    const struct {
        const char* name;
        std::vector<std::string> strikes;  // of the first keys in their order
        size_t nFocus;                     // the focused key's place in that order
    } rows[] = {
        {"the one slow key", {fast, fast, slow, fast, fast, fast}, 2},
        {"a missed key though fast", {fast, fast, fast, missed, fast, fast}, 3},
        {"new keys tie: the newest", {fast, fast, fast, fast, "", ""}, 5},
        {"a passing key never while one does not pass", {fast, slow, fast, fast, fast, fast}, 1},
    };
    for (const auto& row : rows) {
        CAdaptiveDrill drill = DrillWith(m_corpus, row.strikes);
        drill.NextLine();
        EXPECT_EQ(drill.Focus(), m_corpus.keyOrder[row.nFocus]) << row.name;
    }
}

TEST_F(AdaptiveDrillTest, ANewKeyComesOnceEveryKeyHasPassedOnceAndAFallenKeyDoesNotHoldItBack) {
    const std::string fast(12, '.'), slow(12, '-');
    CAdaptiveDrill waiting = DrillWith(m_corpus, {fast, fast, fast, fast, fast, slow});
    waiting.NextLine();
    EXPECT_EQ(waiting.State().introduced.size(), size_t(kStartKeys));
    EXPECT_EQ(waiting.NewKey(), 0);

    // Passed once, then slow again: the next key still comes, and the fallen key is the focus
    // once the new key has passed too.
    DrillState state = DrillWith(m_corpus, {fast, fast, fast, fast, fast, slow}).State();
    state.stats[m_corpus.keyOrder[5]].bPassed = true;
    CAdaptiveDrill drill(m_corpus, state, 5);
    drill.NextLine();
    EXPECT_EQ(drill.NewKey(), m_corpus.keyOrder[kStartKeys]);
    EXPECT_EQ(drill.Focus(), m_corpus.keyOrder[kStartKeys]);
}

TEST_F(AdaptiveDrillTest, ASlowKeyHoldsTheFocusLessonAfterLessonAndNoNewKeyComes) {
    DrillState placed;
    placed.bPlaced = true;
    CAdaptiveDrill drill(m_corpus, placed, 11);
    CKeyRun run(drill);
    CLearner learner;
    learner.m_slowKey = m_corpus.keyOrder[1];
    size_t nKeys = 0, nSlow = 0;
    for (int i = 0; i < 48; ++i) {
        const std::string line = learner.TypeLine(run);
        if (i < 16) continue;  // the first lessons find the slow key
        EXPECT_EQ(drill.Focus(), learner.m_slowKey) << "line " << i;
        nKeys += line.size() - size_t(std::count(line.begin(), line.end(), ' '));
        nSlow += size_t(std::count(line.begin(), line.end(), learner.m_slowKey));
    }
    EXPECT_GT(nSlow * 4, nKeys) << nSlow << " of " << nKeys;
    EXPECT_EQ(drill.State().introduced, m_corpus.keyOrder.substr(0, kStartKeys));

    // Once it is as fast as the others, it passes and new keys come, each focused.
    learner.m_slowKey = 0;
    for (int i = 0; i < 12; ++i) learner.TypeLine(run);
    EXPECT_GT(drill.State().introduced.size(), size_t(kStartKeys));
}

TEST_F(AdaptiveDrillTest, EveryItemOfALineCarriesTheFocusAndUsesOnlyIntroducedKeys) {
    for (const size_t nKeys : {size_t(kStartKeys), size_t(kStartKeys + 2), size_t(20)}) {
        DrillState state;
        state.bPlaced = true;
        state.introduced = m_corpus.keyOrder.substr(0, nKeys);
        CAdaptiveDrill drill(m_corpus, state, 3);
        for (int i = 0; i < 12; ++i) {
            const std::string line = drill.NextLine();
            for (const auto& word : drill.LineWords()) {
                std::string keys;
                ASSERT_TRUE(CKeyLayout::English().KeysOf(word.text, keys));
                EXPECT_EQ(line.substr(size_t(word.nStart), keys.size()), keys) << line;
                EXPECT_NE(keys.find(drill.Focus()), std::string::npos) << word.text.toStdString();
            }
            EXPECT_EQ(line.find_first_not_of(state.introduced + ' '), std::string::npos) << line;
            EXPECT_LE(line.size(), size_t(kLineKeys));
            EXPECT_GE(line.size(), size_t(kLineKeys / 2)) << line;
        }
    }
}

TEST_F(AdaptiveDrillTest, TheFirstLessonMeasuresTheLearnerAndSetsTheTargetJustAboveIt) {
    CAdaptiveDrill drill(m_corpus, DrillState{}, 7);
    CKeyRun run(drill);
    CLearner learner;
    learner.m_nFastMs = 500;  // 120 keys a minute
    EXPECT_EQ(drill.Focus(), 0);
    while (!drill.State().bPlaced) learner.TypeLine(run);
    EXPECT_EQ(drill.State().nTargetKpm, 130);
    EXPECT_NE(drill.Focus(), 0);
}

TEST(AdaptiveDrillHangulTest, ARareKeyIsDrilledInWholeSyllablesWhereItsWordsAreFew) {
    const CKeyLayout layout = CKeyLayout::Hangul("2");
    const DrillCorpus corpus = BuildDrillCorpus(layout, LinesOf({"commonk.nrg", "enuncik.nrg"}));
    const size_t nRare = corpus.keyOrder.find('O');  // ㅒ
    ASSERT_NE(nRare, std::string::npos);
    DrillState state;
    state.bPlaced = true;
    state.introduced = corpus.keyOrder.substr(0, nRare + 1);
    CAdaptiveDrill drill(corpus, state, 9);
    for (int i = 0; i < 8; ++i) {
        const std::string line = drill.NextLine();
        ASSERT_EQ(drill.Focus(), 'O');
        ASSERT_FALSE(drill.LineWords().empty()) << line;
        for (const auto& word : drill.LineWords()) {
            std::string keys;
            ASSERT_TRUE(layout.KeysOf(word.text, keys)) << word.text.toStdString();
            EXPECT_EQ(line.substr(size_t(word.nStart), keys.size()), keys);
            EXPECT_NE(keys.find('O'), std::string::npos) << word.text.toStdString();
        }
    }
}
