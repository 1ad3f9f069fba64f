/*
 * Checks the notices a learner reads about a word set: whether its words suffice, are filled up
 * with frequent ones or give way to them, and how the keys behind the set are named. FallbackOf
 * decides from the word count and an optional basis, the text that RichInBasis and OnlyKeysBasis
 * build from a layout and its keys.
 */
#include <gtest/gtest.h>

#include "corpus/SetFallback.h"
#include "keyboard/KeyLayout.h"

TEST(SetFallbackTest, ASetShortOfWordsIsFilledOrReplacedAndSaysSo) {
    const QString name = QString::fromUtf8("아는 글쇠 낱말");
    const QString keys = QString::fromUtf8("ㄹ ㅠ 글쇠만 쓰는 낱말");
    struct Case {
        size_t nWords;
        // nullopt is a set that rests on no keys, while an empty text is one whose keys are not
        // practised yet; the latter is replaced even with kMinSetWords words.
        std::optional<QString> basis;
        EFallback kind;
        const char* said;  ///< a part of the notice; nullptr for none
    };
    const Case cases[] = {
        {kMinSetWords, std::nullopt, EFallback::None, nullptr},
        {kMinSetWords, keys, EFallback::None, "아는 글쇠 낱말: ㄹ ㅠ 글쇠만 쓰는 낱말"},
        {3, keys, EFallback::Fill, "ㄹ ㅠ 글쇠만 쓰는 낱말): 아직 낱말이 3개뿐"},
        {3, std::nullopt, EFallback::Fill, "아직 낱말이 3개뿐이라 자주 쓰는 낱말을 섞어"},
        {0, keys, EFallback::Replace, "아직 낱말이 없어 자주 쓰는 낱말로"},
        // No key practice yet: whatever words there are, frequent ones are played.
        {kMinSetWords, QString(), EFallback::Replace, "아직 글쇠 연습을 하지 않아"},
    };
    for (const Case& c : cases) {
        const SetFallback fallback = FallbackOf(name, c.nWords, c.basis);
        EXPECT_EQ(fallback.kind, c.kind) << c.nWords;
        if (c.said) {
            EXPECT_TRUE(fallback.notice.contains(QString::fromUtf8(c.said)))
                << fallback.notice.toStdString();
        } else {
            EXPECT_TRUE(fallback.notice.isEmpty()) << fallback.notice.toStdString();
        }
    }
}

TEST(SetFallbackTest, ABasisNamesItsKeysAsTheLayoutShowsThem) {
    const CKeyLayout hangul = CKeyLayout::Hangul("2"), english = CKeyLayout::English();
    struct Case {
        QString basis;
        const char* expected;
    };
    // Keys are given by their Latin letters, a capital meaning Shift, and are named in the order
    // given. The particle follows the last name: 가 after the vowel ㅖ, 이 after ㄹ or l, whose spoken
    // names end in a consonant. Of ten keys eight are named and two counted.
    const Case cases[] = {
        {RichInBasis(hangul, "fbP"), "ㄹ ㅠ ㅖ가 많은 낱말"},
        {RichInBasis(hangul, "bf"), "ㅠ ㄹ이 많은 낱말"},
        {RichInBasis(english, "asl"), "a s l이 많은 낱말"},
        {RichInBasis(hangul, ""), ""},
        {OnlyKeysBasis(hangul, "asdf"), "ㅁ ㄴ ㅇ ㄹ 글쇠만 쓰는 낱말"},
        {OnlyKeysBasis(english, "asdfghjkle"), "a s d f g h j k 외 2개 글쇠만 쓰는 낱말"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.basis, QString::fromUtf8(c.expected));
}
