/*
 * Builds one small Korean and one small English corpus and checks which words each game set draws
 * from them, by the number of keys a word takes or by the keys already introduced.
 */
#include <gtest/gtest.h>

#include "corpus/DrillCorpus.h"
#include "game/GameWords.h"
#include "keyboard/KeyLayout.h"

TEST(GameWordsTest, SetsTakeTheirWordsFromTheCorpus) {
    const DrillCorpus korean = BuildDrillCorpus(
        CKeyLayout::Hangul("2"), {QString::fromUtf8("하늘을 우러러 한 점 부끄럼이 없기를 하늘")});
    const DrillCorpus english =
        BuildDrillCorpus(CKeyLayout::English(), {"The cat sat; the cat ran over the fences."});
    // 우러러 takes six keys: neither short nor long.
    using W = std::vector<QString>;
    // 한 takes three keys and 하늘 five, so both are short; 하늘을 takes eight and is long. With t, h,
    // e, c, a and s known, "ran" drops out, and the repeated "the" comes once.
    const struct {
        const DrillCorpus& corpus;
        EGameSet set;
        std::string introduced;
        W expected;
    } cases[] = {
        {korean, EGameSet::KoreanShort, {}, W{"한", "점", "하늘"}},
        {korean, EGameSet::KoreanLong, {}, W{"하늘을", "부끄럼이", "없기를"}},
        {korean, EGameSet::KoreanKnown, "gksk", W{"한"}},  // ㅎ ㅏ ㄴ
        {english, EGameSet::EnglishKnown, "thecas", W{"the", "cat", "sat"}},
        {english, EGameSet::EnglishKnown, {}, W{}},
        {english, EGameSet::EnglishLong, {}, W{}},
    };
    for (const auto& c : cases) {
        W expected;
        for (const QString& w : c.expected) expected.push_back(w);
        EXPECT_EQ(GameWords(c.corpus, c.set, c.introduced), expected) << GameSetKey(c.set);
    }
}
