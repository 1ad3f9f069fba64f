// What each layout's keys give, and the keys that type a word.
#include <gtest/gtest.h>

#include "keyboard/KeyLayout.h"

TEST(KeyLayoutTest, KeysThatTypeAWord) {
    struct Row {
        const char* layout;
        const char* word;
        const char* keys;  ///< empty: the word cannot be typed so
    };
    const Row rows[] = {
        {"2", "한글", "gksrmf"}, {"2", "했다", "goTek"}, {"2", "과자", "rhkwk"},
        {"2", "닭", "ekfr"},     {"2", "꿈", "Rna"},     {"3f", "한글", "mfskgw"},
        {"3f", "닭", "uf@"},     {"3f", "꿈", "kkbz"},   {"3f", "의", "j8"},
        {"39", "닭", "ufD"},     {"39", "넋", "htxq"},   {"en", "Hello", "Hello"},
        {"3f", "과", "k/f"},     {"3f", "원", "j9ts"},   {"39", "왜", "j/r"},
        {"2", "원", "dnjs"},     {"2", "a", ""},         {"en", "한", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + " " + row.word);
        std::string keys;
        const bool bTyped = CKeyLayout::Of(row.layout).KeysOf(QString::fromUtf8(row.word), keys);
        EXPECT_EQ(bTyped, *row.keys != 0);
        if (bTyped) {
            EXPECT_EQ(keys, row.keys);
        }
    }
}

TEST(KeyLayoutTest, SebeolsikFinalsAreKnownApartFromInitialsOfTheSameJamo) {
    const CKeyLayout final3 = CKeyLayout::Hangul("3f");
    EXPECT_EQ(final3.Legend('j'), final3.Legend('a'));  // ㅇ: initial on j, final on a
    EXPECT_FALSE(final3.IsFinal('j'));
    EXPECT_TRUE(final3.IsFinal('a'));
    EXPECT_TRUE(CKeyLayout::Hangul("39").IsFinal('x'));
    EXPECT_FALSE(CKeyLayout::Hangul("2").IsFinal('r'));  // dubeolsik: one key for both
    EXPECT_FALSE(CKeyLayout::English().IsFinal('a'));
}
