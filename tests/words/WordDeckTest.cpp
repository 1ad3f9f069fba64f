// Drawing a run's words from a set by weight.
#include <gtest/gtest.h>

#include <map>

#include "platform/Random.h"
#include "words/WordDeck.h"

TEST(WordDeckTest, DrawsByWeightAndNeverTheSameWordTwiceInARow) {
    SeedRandom(11);
    CWordDeck deck({{"rare", 1}, {"common", 9}, {"", 5}, {"never", 0}});
    // An entry with no text or no weight is left out, so two of four remain.
    EXPECT_EQ(deck.Size(), 2u);
    std::map<QString, int> counts;
    for (int i = 0; i < 2000; ++i) {
        const QString word = deck.Next(QString());
        ++counts[word];
        EXPECT_NE(deck.Next(word), word);
    }
    EXPECT_EQ(counts.size(), 2u);
    // Weights 9 and 1 give about 1800 and 200 of 2000 draws; asking only fivefold leaves room for
    // chance.
    EXPECT_GT(counts["common"], 5 * counts["rare"]);
    CWordDeck single({{"only", 1}});
    // With no other word to draw, the repeat is allowed.
    EXPECT_EQ(single.Next("only"), "only");
    EXPECT_EQ(CWordDeck({}).Next(QString()), QString());
}
