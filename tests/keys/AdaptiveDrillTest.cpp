#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/TextReader.h"
#include "keys/AdaptiveDrill.h"
#include "keys/KeyLayout.h"
#include "platform/Codec.h"
#include "testing/KeyFakes.h"

namespace {

// The shipped English texts the drill draws its words from.
std::vector<QString> EnglishLines() {
    std::vector<QString> lines;
    for (const char* name : {"engword.nrg", "commone.nrg"}) {
        const PracticeText text = ReadPracticeText(std::string(NRGS_SOURCE_DIR) + "/data/" + name,
                                                   std::numeric_limits<size_t>::max());
        for (const std::string& line : text.lines) lines.push_back(FromCp949(line));
    }
    return lines;
}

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
    }
}

TEST_F(AdaptiveDrillTest, ASlowKeyIsFocusedAndANewKeyWaitsForAllToPass) {
    CAdaptiveDrill drill(m_corpus, DrillState{}, 11);
    CKeyRun run(drill);
    const std::string start = drill.State().introduced;
    ASSERT_EQ(start, m_corpus.keyOrder.substr(0, kStartKeys));
    CLearner learner;
    learner.m_slowKey = start[1];

    int nLine = 0;
    while (drill.Focus() != learner.m_slowKey && nLine < 3) {
        learner.TypeLine(run);
        ++nLine;
    }
    ASSERT_EQ(drill.Focus(), learner.m_slowKey) << "after " << nLine << " lines";
    // While it stays slow it keeps the focus, fills a large share of the lines, and no
    // new key comes.
    size_t nKeys = 0, nSlow = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string line = learner.TypeLine(run);
        nKeys += line.size() - size_t(std::count(line.begin(), line.end(), ' '));
        nSlow += size_t(std::count(line.begin(), line.end(), learner.m_slowKey));
        EXPECT_EQ(drill.Focus(), learner.m_slowKey);
    }
    EXPECT_GT(nSlow * 4, nKeys) << nSlow << " of " << nKeys;
    EXPECT_EQ(drill.State().introduced, start);

    // Once it is as fast as the others, every key passes and the next key comes, focused.
    learner.m_slowKey = 0;
    for (nLine = 0; drill.State().introduced == start && nLine < 12; ++nLine) learner.TypeLine(run);
    ASSERT_EQ(drill.State().introduced, start + m_corpus.keyOrder[kStartKeys])
        << "after " << nLine << " lines";
    for (const char key : start)
        EXPECT_TRUE(drill.State().stats.at(key).IsConfident(kDefaultTargetKpm)) << key;
    EXPECT_EQ(drill.Focus(), m_corpus.keyOrder[kStartKeys]);
}

TEST_F(AdaptiveDrillTest, LinesUseOnlyIntroducedKeys) {
    DrillState state;
    state.introduced = m_corpus.keyOrder.substr(0, kStartKeys + 2);
    CAdaptiveDrill drill(m_corpus, state, 3);
    for (int i = 0; i < 20; ++i) {
        const std::string line = drill.NextLine();
        for (const auto& word : drill.LineWords()) {
            std::string keys;
            ASSERT_TRUE(CKeyLayout::English().KeysOf(word.text, keys));
            EXPECT_EQ(line.substr(size_t(word.nStart), keys.size()), keys) << line;
        }
        EXPECT_EQ(line.find_first_not_of(state.introduced + ' '), std::string::npos) << line;
        EXPECT_LE(line.size(), size_t(kLineKeys));
        EXPECT_GE(line.size(), size_t(kLineKeys / 2)) << line;
    }
}

TEST_F(AdaptiveDrillTest, ErrorsKeepAKeyFromBeingConfident) {
    KeyStat stat;
    for (int i = 0; i < 20; ++i) stat.Add(150, false);
    EXPECT_TRUE(stat.IsConfident(kDefaultTargetKpm));
    stat.Add(150, true);
    EXPECT_FALSE(stat.IsConfident(kDefaultTargetKpm));
    EXPECT_FALSE(stat.IsConfident(500));  // 120 ms a key needed
    EXPECT_EQ(KeyStat{}.Confidence(kDefaultTargetKpm), 0);
}
