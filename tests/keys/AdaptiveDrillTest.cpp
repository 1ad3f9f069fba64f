#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>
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

// The focus of each lesson a learner types, lesson by lesson, and whether each line carried
// the slow key.
struct Lessons {
    std::vector<char> focus;
    int nLinesWithSlow = 0, nLines = 0;
};

Lessons TypeLessons(CAdaptiveDrill& drill, CKeyRun& run, CLearner& learner, int nLessons) {
    Lessons lessons;
    const int nFirst = drill.State().nLessons;
    while (drill.State().nLessons - nFirst < nLessons) {
        const int nLesson = drill.State().nLessons;
        const std::string line = learner.TypeLine(run);
        if (lessons.focus.size() < size_t(nLesson - nFirst + 1))
            lessons.focus.push_back(drill.Focus());
        ++lessons.nLines;
        if (line.find(learner.m_slowKey) != std::string::npos) ++lessons.nLinesWithSlow;
    }
    return lessons;
}

// The longest run of lessons in a row with the key as their focus.
int LongestRun(const std::vector<char>& focus, char key) {
    int nLongest = 0, nRun = 0;
    for (const char f : focus) nLongest = std::max(nLongest, nRun = f == key ? nRun + 1 : 0);
    return nLongest;
}

TEST_F(AdaptiveDrillTest, AKeyThatCannotPassStepsAsideAfterThreeLessonsAndComesBack) {
    DrillState placed;
    placed.bPlaced = true;
    CAdaptiveDrill drill(m_corpus, placed, 11);
    CKeyRun run(drill);
    CLearner learner;
    learner.m_slowKey = m_corpus.keyOrder[1];
    learner.m_nSlowMs = 900;  // six times the others: far beyond any reach
    const Lessons lessons = TypeLessons(drill, run, learner, 40);
    EXPECT_EQ(LongestRun(lessons.focus, learner.m_slowKey), kWeakLessons);
    const auto nFocused = std::count(lessons.focus.begin(), lessons.focus.end(), learner.m_slowKey);
    EXPECT_GE(nFocused, 2 * kWeakLessons) << "it comes back as the focus";
    EXPECT_TRUE(drill.IsWeak(learner.m_slowKey));
    EXPECT_GT(drill.State().introduced.size(), size_t(kStartKeys + 10)) << "others came meanwhile";
    EXPECT_GT(lessons.nLinesWithSlow * 3, lessons.nLines) << "and it stays in the mix";

    // Once it is as fast as the others, it passes and is weak no more.
    learner.m_slowKey = 0;
    const char weak = m_corpus.keyOrder[1];
    TypeLessons(drill, run, learner, 2 * kWeakRestLessons);
    EXPECT_FALSE(drill.IsWeak(weak));
    EXPECT_TRUE(drill.Passes(weak));
}

TEST_F(AdaptiveDrillTest, AKeysOwnTargetIsTheLearnersOverItsReach) {
    DrillState state;
    state.bPlaced = true;
    state.nTargetKpm = 200;
    CAdaptiveDrill drill(m_corpus, state, 1);
    const struct {
        char key;
        int nTarget;
    } rows[] = {{'f', 200}, {'j', 200}, {'a', 167}, {'P', 112}, {'1', 119}, {'b', 166}};
    for (const auto& row : rows)
        EXPECT_EQ(int(std::lround(drill.KeyTargetKpm(row.key))), row.nTarget) << row.key;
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

// The first lesson places the target from the median of the start keys, so that one slow
// key does not drag it down; later lessons move it with the learner, a step at a time, unless
// the learner set it, until a key gives it back.
TEST_F(AdaptiveDrillTest, TheTargetIsPlacedByTheMedianAndFollowsTheLearnerUnlessSetByHand) {
    const struct {
        const char* name;
        int64_t nMs;       // the learner's time a key in the first lesson
        char slow;         // a start key struck at 1500 ms
        int nPlacedAbout;  // the target placed, within 10
    } rows[] = {
        {"120 keys a minute", 500, 0, 110},
        {"one slow start key changes little", 500, m_corpus.keyOrder[0], 110},
        {"a fast learner is not held at 200", 150, 0, 370},
    };
    for (const auto& row : rows) {
        CAdaptiveDrill drill(m_corpus, DrillState{}, 7);
        CKeyRun run(drill);
        CLearner learner;
        learner.m_nFastMs = row.nMs;
        learner.m_slowKey = row.slow;
        learner.m_nSlowMs = 1500;
        EXPECT_EQ(drill.Focus(), 0) << row.name;
        while (!drill.State().bPlaced) learner.TypeLine(run);
        EXPECT_NEAR(drill.State().nTargetKpm, row.nPlacedAbout, 10) << row.name;
        EXPECT_NE(drill.Focus(), 0) << row.name;
    }

    // An improving learner: 500 ms a key, 20 ms less each lesson, down to 250.
    CAdaptiveDrill drill(m_corpus, DrillState{}, 7);
    CKeyRun run(drill);
    CLearner learner;
    learner.m_nFastMs = 500;
    std::vector<int> targets;
    for (int nLesson = drill.State().nLessons; targets.size() < 16;) {
        learner.TypeLine(run);
        if (drill.State().nLessons == nLesson) continue;
        nLesson = drill.State().nLessons;
        targets.push_back(drill.State().nTargetKpm);
        learner.m_nFastMs = std::max<int64_t>(250, learner.m_nFastMs - 20);
    }
    for (size_t i = 1; i < targets.size(); ++i) {
        EXPECT_GE(targets[i], targets[i - 1]) << "lesson " << i;
        EXPECT_LE(targets[i], targets[i - 1] * 11 / 10 + 5) << "a step at a time";
    }
    EXPECT_GT(targets.back(), targets.front() * 3 / 2);

    // Set by hand, it stands; Home (automatic) revises it from the learner at once.
    drill.SetTargetKpm(150);
    for (int i = 0; i < 12; ++i) learner.TypeLine(run);
    EXPECT_EQ(drill.State().nTargetKpm, 150);
    EXPECT_TRUE(drill.State().bManualTarget);
    drill.SetAutomaticTarget();
    EXPECT_FALSE(drill.State().bManualTarget);
    EXPECT_GT(drill.State().nTargetKpm, 150);
}

// A lesson left under way goes on when the drill is opened again: same focus, its keys left.
TEST_F(AdaptiveDrillTest, ALessonUnderWayGoesOnWhereItWasLeft) {
    const struct {
        char focus;
        int nLeft;
        bool bGoesOn;
    } rows[] = {{'e', 40, true}, {'e', 0, false}, {'z', 40, false}};  // z: not introduced
    for (const auto& row : rows) {
        DrillState state;
        state.bPlaced = true;
        state.introduced = m_corpus.keyOrder.substr(0, kStartKeys + 1);
        state.focus = row.focus;
        state.nLessonLeft = row.nLeft;
        state.nLessons = 5;
        CAdaptiveDrill drill(m_corpus, state, 3);
        drill.NextLine();
        EXPECT_EQ(drill.State().nLessons, row.bGoesOn ? 5 : 6) << row.focus << row.nLeft;
        if (row.bGoesOn) {
            EXPECT_EQ(drill.Focus(), row.focus);
        }
        EXPECT_LT(drill.State().nLessonLeft, row.bGoesOn ? row.nLeft : kLessonKeys);
    }
}

// Lessons are real words: no name from the texts, common English words where the texts have
// few of the keys, Hangul syllables of the texts before made-up ones and never strung
// together.
TEST_F(AdaptiveDrillTest, LessonsAreRealWordsWithoutNames) {
    const auto name = std::find_if(m_corpus.words.begin(), m_corpus.words.end(),
                                   [](const DrillWord& word) { return word.text == "zurich"; });
    ASSERT_NE(name, m_corpus.words.end());
    EXPECT_TRUE(name->bName);
    EXPECT_FALSE(std::find_if(m_corpus.words.begin(), m_corpus.words.end(),
                              [](const auto& w) { return w.text == "the"; })
                     ->bName)
        << "a word that also begins sentences";
    QSet<QString> real;
    for (const auto* pWords : {&m_corpus.words, &m_corpus.commonWords}) {
        for (const DrillWord& word : *pWords) {
            if (!word.bName) real.insert(word.text);
        }
    }
    for (size_t nKeys = kStartKeys; nKeys <= m_corpus.keyOrder.size(); ++nKeys) {
        DrillState state;
        state.bPlaced = true;
        state.introduced = m_corpus.keyOrder.substr(0, nKeys);
        CAdaptiveDrill drill(m_corpus, state, 3);
        for (int i = 0; i < 4; ++i) {
            const std::string line = drill.NextLine();
            ASSERT_FALSE(drill.LineWords().empty()) << nKeys << " keys: " << line;
            for (const auto& word : drill.LineWords())
                EXPECT_TRUE(real.contains(word.text)) << word.text.toStdString();
        }
    }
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

TEST(AdaptiveDrillHangulTest, SebeolsikLessonsAreRealWordsThenSingleSyllables) {
    const CKeyLayout layout = CKeyLayout::Hangul("3f");
    const DrillCorpus corpus = BuildDrillCorpus(layout, LinesOf({"commonk.nrg", "enuncik.nrg"}));
    QSet<QString> words;
    for (const DrillWord& word : corpus.words) words.insert(word.text);
    // The start keys and each of them as the focus: few real words carry some of them.
    for (size_t nFocus = 0; nFocus < size_t(kStartKeys); ++nFocus) {
        DrillState state;
        state.bPlaced = true;
        state.introduced = corpus.keyOrder.substr(0, kStartKeys);
        for (const char key : state.introduced) {
            KeyStat& stat = state.stats[key];
            stat.bPassed = key != corpus.keyOrder[nFocus];
            stat.dMs = stat.bPassed ? 200 : 900;
            stat.nSamples = 40;
        }
        CAdaptiveDrill drill(corpus, state, 9);
        int nWords = 0, nItems = 0;
        for (int i = 0; i < 8; ++i) {
            drill.NextLine();
            ASSERT_EQ(drill.Focus(), corpus.keyOrder[nFocus]);
            for (const auto& word : drill.LineWords()) {
                ++nItems;
                if (words.contains(word.text))
                    ++nWords;
                else  // one syllable, never a made-up pair
                    EXPECT_TRUE(word.text.size() == 1 && word.text[0].unicode() >= 0xAC00 &&
                                word.text[0].unicode() <= 0xD7A3)
                        << word.text.toStdString();
            }
        }
        EXPECT_GT(nWords * 3, nItems) << "real words come first: " << nFocus;
    }
}
