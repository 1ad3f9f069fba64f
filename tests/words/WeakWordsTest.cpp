// The learner's weak words and weak keys as word sets.
#include <gtest/gtest.h>

#include <map>

#include "keyboard/KeyLayout.h"
#include "words/WeakWords.h"

TEST(WeakWordsTest, MissedAndSlowWordsComeWeakestFirst) {
    // Mean speed: 400 strokes over 6000 ticks, 400 a minute.
    const std::vector<WordTally> tallies = {
        {"fast", 10, 100, 1000, 0},   // 600: neither slow nor missed
        {"mean", 10, 100, 1500, 0},   // 400
        {"slow", 10, 100, 2500, 0},   // 240: slow
        {"missed", 4, 100, 1000, 2},  // 600, missed half the time
    };
    const std::vector<WeightedWord> expected = {{"missed", 6}, {"slow", 5}};
    EXPECT_EQ(WeakWords(tallies), expected);
    EXPECT_TRUE(WeakWords({}).empty());
    EXPECT_EQ(WeakWords({{"once", 1, 5, 50, 1}}), (std::vector<WeightedWord>{{"once", 11}}));
}

TEST(WeakWordsTest, WeakKeysAreTheLeastAccurateAndSlowest) {
    std::map<char, KeyTally> keys = {
        {'a', {100, 0, 10000, 100}},  // 100 ms, never missed
        {'s', {100, 20, 8000, 80}},   // a fifth missed
        {'d', {100, 0, 50000, 100}},  // five times as slow
        {'f', {5, 5, 500, 5}},        // too few strikes to judge
    };
    EXPECT_EQ(WeakKeys(keys, 5), "ds");
    EXPECT_EQ(WeakKeys(keys, 1), "d");
    EXPECT_EQ(WeakKeys({}, 5), "");
}

TEST(WeakWordsTest, WordsRichInWeakKeys) {
    const DrillCorpus corpus =
        BuildDrillCorpus(CKeyLayout::English(), {"dad sad add as a fox", "dad"});
    const std::vector<WeightedWord> words = WordsRichIn(corpus, "d");
    std::vector<QString> texts;
    for (const WeightedWord& w : words) texts.push_back(w.text);
    // "sad" has a third of its keys weak: too few.
    EXPECT_EQ(texts, (std::vector<QString>{"dad", "add"}));
    EXPECT_EQ(words[0].nWeight, 8);
}
