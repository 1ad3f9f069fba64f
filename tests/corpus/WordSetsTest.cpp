/*
 * Checks which words of a small corpus each word set picks and in what order. BuildDrillCorpus
 * counts the words of the lines for a layout, and WordsOfSet filters them by set, known keys and a
 * maximum number.
 */
#include <gtest/gtest.h>

#include "corpus/WordSets.h"
#include "keyboard/KeyLayout.h"

namespace {

const std::vector<QString> kLines = {
    "The cat sat; the cat ran.",
    "A fast cat jumped over the lazy dog, and the dog sat.",
};

std::vector<QString> Words(EWordSet set, const std::string& introduced = {}, size_t nMax = 100) {
    const DrillCorpus corpus = BuildDrillCorpus(CKeyLayout::English(), kLines);
    return WordsOfSet(corpus, set, introduced, nMax);
}

}  // namespace

TEST(WordSetsTest, SetsAreTakenMostFrequentFirst) {
    using W = std::vector<QString>;
    struct Case {
        EWordSet set;
        std::string introduced;
        size_t nMax;
        W expected;
    };
    // "the" comes four times, "cat" three, "sat" and "dog" twice; equal counts keep the order of
    // first appearance. "jumped", with six keys, is neither short nor long. Without introduced
    // keys no word is known.
    const Case cases[] = {
        {EWordSet::Frequent, {}, 4, W{"the", "cat", "sat", "dog"}},
        {EWordSet::Short,
         {},
         100,
         W{"the", "cat", "sat", "dog", "ran", "a", "fast", "over", "lazy", "and"}},
        {EWordSet::Long, {}, 100, W{}},
        {EWordSet::KnownKeys, "thecas", 100, W{"the", "cat", "sat", "a"}},
        {EWordSet::KnownKeys, {}, 100, W{}},
    };
    for (const Case& c : cases) EXPECT_EQ(Words(c.set, c.introduced, c.nMax), c.expected);
}

// Length is counted in keys, not syllables: 없기를 has three syllables but takes 4 + 2 + 3 = 9 keys.
TEST(WordSetsTest, LongWordsTakeManyKeys) {
    const DrillCorpus corpus = BuildDrillCorpus(
        CKeyLayout::Hangul("2"), {QString::fromUtf8("하늘을 우러러 한 점 부끄럼이 없기를")});
    // 하늘을 takes eight keys, 우러러 six.
    const std::vector<QString> expected = {
        QString::fromUtf8("하늘을"), QString::fromUtf8("부끄럼이"), QString::fromUtf8("없기를")};
    EXPECT_EQ(WordsOfSet(corpus, EWordSet::Long, {}, 10), expected);
}
