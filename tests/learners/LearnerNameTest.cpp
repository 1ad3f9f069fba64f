// What may be a learner's name, and the list that keeps the names.
#include <gtest/gtest.h>

#include "learners/LearnerList.h"
#include "learners/LearnerName.h"

namespace {

// One row of the table of names below. An empty messagePart is contained in every string, so an
// accepted row is really checked by bRefused alone; a refused row has to give a piece of its own
// reason.
struct NameCase {
    const char* label;
    QString typed;
    bool bRefused;
    const char* messagePart;  ///< a part of the message that tells why
};

TEST(LearnerNameTest, NamesAreRefusedWithAMessageThatSaysWhy) {
    const QStringList others{QStringLiteral("Mina"), QString::fromUtf8("김지민")};
    // The rows sit on the edges of the rules: 14 + 6 = 20 syllables pass and one more is refused
    // with "20자". The three "another's" rows show that a name counts as taken when it differs only
    // in case, in full-width letters or in being spelt as separate jamo.
    const NameCase cases[] = {
        {"korean", QString::fromUtf8("박하늘"), false, ""},
        {"english with a space", QStringLiteral("Tom Kim"), false, ""},
        {"twenty syllables", QString::fromUtf8("가나다라마바사아자차카타파하가나다라마바"), false,
         ""},
        {"one dot", QStringLiteral("J.K"), false, ""},
        {"empty", QString(), true, "입력해"},
        {"only spaces", QString::fromUtf8("  \u3000 "), true, "입력해"},
        {"twenty-one", QString::fromUtf8("가나다라마바사아자차카타파하가나다라마바사"), true,
         "20자"},
        {"another's in other case", QStringLiteral("MINA"), true, "이미 있습니다"},
        {"another's in full width", QString::fromUtf8("Ｍｉｎａ"), true, "이미 있습니다"},
        {"another's as jamo", QString::fromUtf8("\u1100\u1175\u11b7\u110c\u1175\u1106\u1175\u11ab"),
         true, "이미 있습니다"},
        {"slash", QStringLiteral("a/b"), true, "/"},
        {"backslash", QStringLiteral("a\\b"), true, "\\"},
        {"dot dot", QStringLiteral(".."), true, ".."},
        {"newline", QStringLiteral("a\nb"), true, "제어 문자"},
        {"tab", QStringLiteral("a\tb"), true, "제어 문자"},
        {"escape", QStringLiteral("a\x1b"), true, "제어 문자"},
        {"line separator", QString::fromUtf8("a\u2028b"), true, "제어 문자"},
    };
    for (const NameCase& c : cases) {
        // The typed name is tidied first and judged after. That is why spaces alone, the wide
        // U+3000 among them, get the same "입력해" message as an empty name.
        const QString problem = LearnerNameProblem(TidyLearnerName(c.typed), others);
        EXPECT_EQ(!problem.isEmpty(), c.bRefused) << c.label << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.messagePart))) << c.label;
    }
}

TEST(LearnerNameTest, KeptComposedWithoutTheSpacesAround) {
    // The three jamo U+1112, U+1161 and U+11AB become the single syllable 한, so a name has one
    // stored form however it was typed.
    EXPECT_EQ(TidyLearnerName(QString::fromUtf8("  \u1112\u1161\u11ab ")), QString::fromUtf8("한"));
}

TEST(LearnerListTest, ReadsBackAsWrittenAndLeavesOutWhatIsNoLearner) {
    CLearnerList list;
    list.Add(1, QString::fromUtf8("학습자 1"));
    list.Add(3, QStringLiteral("Tom"));
    list.SetLast(3);
    const QByteArray bytes = list.Format();
    // Pins the bytes on disk: id, tab, name in UTF-8 and a newline for each learner, then "last"
    // with its id. Changing this layout would make lists already saved unreadable.
    EXPECT_EQ(bytes, QByteArray("1\t\xed\x95\x99\xec\x8a\xb5\xec\x9e\x90 1\n3\tTom\nlast\t3\n"));
    // Each added line breaks one rule: no tab, the id 0, Tom's name in another case, and the id 3
    // a second time. The learner read first stays, so 3 is still Tom and not "dup".
    const CLearnerList again = CLearnerList::Parse(bytes + "garbage\n0\tzero\n4\tTOM\n3\tdup\n");
    ASSERT_EQ(again.All().size(), 2u);
    EXPECT_EQ(again.LastId(), 3);
    EXPECT_EQ(again.Find(3)->strName, QStringLiteral("Tom"));
    // A last learner no longer listed gives the first.
    EXPECT_EQ(CLearnerList::Parse("2\tA\n5\tB\nlast\t9\n").LastId(), 2);
}

TEST(LearnerListTest, SortedAsAKoreanReaderSortsWithNumbersInOrder) {
    CLearnerList list;
    int nId = 0;
    for (const char* name : {"학습자 10", "Tom", "학습자 2", "가윤", "anna"})
        list.Add(++nId, QString::fromUtf8(name));
    QStringList sorted;
    for (const Learner& learner : list.Sorted()) sorted << learner.strName;
    // Hangul before Latin letters in a Korean order, 2 before 10.
    EXPECT_EQ(sorted.join(u','), QString::fromUtf8("가윤,학습자 2,학습자 10,anna,Tom"));
}

}  // namespace
