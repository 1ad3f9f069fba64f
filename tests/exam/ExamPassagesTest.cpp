// The test passages: the shipped index, the choice of a passage not had lately, and the
// learner's file of passages had.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "exam/ExamPassages.h"
#include "platform/File.h"

namespace {

// Points into the source tree, so the test reads the passages as they are kept there.
const QString kShipped = QStringLiteral(NRGS_SOURCE_DIR "/data/exam");

// The English entry sits between the Korean ones so that an index into the whole list differs from
// a place among the Korean entries. Titles are empty, which leaves only the file name to tell the
// language.
std::vector<PassageEntry> Four() {
    return {{"ko01.nrg", {}}, {"en01.nrg", {}}, {"ko02.nrg", {}}, {"ko03.nrg", {}}};
}

}  // namespace

TEST(ExamPassagesTest, TheShippedIndexListsTwelvePassagesOfEachLanguageThatRead) {
    const std::vector<PassageEntry> passages = ReadPassageIndex(kShipped);
    // Fatal on a wrong count, since entry 12 is read below.
    ASSERT_EQ(passages.size(), 24u);
    const auto nKorean = std::count_if(passages.begin(), passages.end(),
                                       [](const PassageEntry& p) { return p.IsKorean(); });
    EXPECT_EQ(nKorean, 12);
    EXPECT_EQ(passages[12].title, QString::fromUtf8("김장하는 날"));
    for (const PassageEntry& passage : passages) {
        const std::vector<std::string> lines = ReadPassage(kShipped, passage, 57);
        EXPECT_GE(lines.size(), 20u) << passage.file;
    }
    EXPECT_TRUE(ReadPassageIndex(QStringLiteral("/nonexistent")).empty());
}

TEST(ExamPassagesTest, APassageNotHadLatelyComesFirst) {
    const struct {
        const char* name;
        bool bKorean;
        // Latest first, so the last entry of the wanted language is the oldest.
        std::vector<std::string> recent;
        // May exceed the number of candidates. Among the Korean indices 0, 2 and 3, a 2 picks
        // index 3; with only index 2 left, a 7 still picks it. When all have been had it plays no
        // part.
        int nRandom;
        std::optional<size_t> chosen;
    } cases[] = {
        {"NoneHadFirstByChance", true, {}, 0, 0},
        {"NoneHadOtherByChance", true, {}, 2, 3},
        {"OnlyTheOneNotHad", true, {"ko03.nrg", "ko01.nrg"}, 7, 2},
        {"AllHadTheOldest", true, {"ko02.nrg", "ko01.nrg", "en01.nrg", "ko03.nrg"}, 5, 3},
        {"EnglishApart", false, {"ko01.nrg"}, 3, 1},
        {"AllHadOneEnglish", false, {"en01.nrg"}, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChoosePassage(Four(), c.bKorean, c.recent, c.nRandom), c.chosen);
    }
    EXPECT_FALSE(ChoosePassage({{"ko01.nrg", {}}}, false, {}, 0)) << "no English passage";
}

TEST(ExamPassagesTest, TheRecentFileKeepsTheLatestFirstOnceEach) {
    QTemporaryDir dir;
    const CRecentPassages recent(dir.filePath(QStringLiteral("exam-recent.txt")).toStdString());
    // The file does not exist yet, which reads as no passages had.
    EXPECT_TRUE(recent.Load().empty());
    for (const char* file : {"ko01.nrg", "en01.nrg", "ko01.nrg"}) ASSERT_TRUE(recent.Add(file));
    // Adding ko01.nrg again moves it to the front instead of listing it twice.
    EXPECT_EQ(recent.Load(), (std::vector<std::string>{"ko01.nrg", "en01.nrg"}));
    // Five more than are kept, so the two names from before and the earliest numbers must drop off
    // the end.
    for (size_t n = 0; n < CRecentPassages::kKept + 5; ++n) recent.Add(std::to_string(n));
    EXPECT_EQ(recent.Load().size(), CRecentPassages::kKept);
    EXPECT_EQ(recent.Load().front(), std::to_string(CRecentPassages::kKept + 4));
}
