// The learners of a data folder: the first start's move of an earlier version's files,
// stopped at any step and finished by the next start, and the changes to the list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "learners/LearnerStart.h"
#include "learners/Learners.h"
#include "testing/TestClock.h"

namespace {

using Files = std::map<QString, QByteArray>;

// An earlier version's data folder: records with SQLite's log, a damaged file set aside,
// the waiting file, the drill's state and the settings, beside the shared files that stay.
const Files& EarlierFolder() {
    // The length 24 is given because the content has a zero byte after its first 15 characters;
    // without a length the bytes would end there. It counts 15 + 1 + 7 and the literal's closing
    // zero.
    static const Files files{
        {QStringLiteral("records.db"), QByteArray("SQLite format 3\0records", 24)},
        {QStringLiteral("records.db-wal"), "committed pages not yet in the file"},
        {QStringLiteral("records-damaged-20260301-101500.db"), "damaged"},
        {QStringLiteral("records-waiting.txt"), "{\"id\":\"ab\",\"kind\":\"short\"}\n"},
        {QStringLiteral("keydrill.txt"), "layout 2\ntarget 120\n"},
        {QStringLiteral("settings.ini"), "screen-size=150\n"},
    };
    return files;
}

const Files& SharedFiles() {
    // These belong to the data folder itself and must still be there, unchanged, after the move.
    static const Files files{
        {QStringLiteral("nrgs.cfg"), "[catalogue]"},
        {QStringLiteral("mine.nrg"), "my own text"},
    };
    return files;
}

// Writes each entry as a file, replacing one of the same name. The folder must exist already,
// since QFile creates no folders. A failed ASSERT ends this helper but not the test that called
// it.
void Write(const QString& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

// Reads the files directly in the folder and passes over subfolders. So the top folder can be
// compared with SharedFiles() although "learners" now stands beside them. A file that cannot be
// opened is left out and shows up as a difference.
Files Read(const QString& folder) {
    Files files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + u'/' + name);
        if (file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
    }
    return files;
}

TEST(LearnersTest, AnEarlierFolderMovesWholeIntoTheFirstLearnerWhereverTheMoveWasStopped) {
    // The loop has no upper bound: each round lets the move go one step further, until a round in
    // which Open finishes the whole move. A new step added to the move is therefore covered
    // without a change here.
    for (int nStopAt = 0;; ++nStopAt) {
        SCOPED_TRACE(nStopAt);
        QTemporaryDir dir;
        Write(dir.path(), EarlierFolder());
        Write(dir.path(), SharedFiles());
        int nSteps = 0;
        // The callback allows the first nStopAt steps and refuses the next. With nStopAt 0 the
        // very first step is refused; with 2, steps one and two are done and the third is not.
        CLearners stopped(dir.path(), [&] { return nSteps++ < nStopAt; });
        QString problem;
        // The result is kept and not asserted, since a stopped move is expected to fail. The
        // checks below also run in the last round, where nothing was stopped.
        const bool bWhole = stopped.Open(QString(), &problem);

        // This one has no callback, so nothing holds it back. It has to finish from whatever state
        // the stopped move left on disk.
        CLearners next(dir.path());  // the next start
        ASSERT_TRUE(next.Open(QString(), &problem)) << problem.toStdString();
        ASSERT_EQ(next.List().All().size(), 1u);
        const Learner& first = next.List().All().front();
        EXPECT_EQ(first.strName, QString::fromUtf8("학습자 1"));
        // Whole maps are compared, names and bytes, so a lost, cut or additional file fails the
        // test. The line after it does the same for what stays in the data folder.
        EXPECT_EQ(Read(next.Folder(first.nId)), EarlierFolder());
        EXPECT_EQ(Read(dir.path()), SharedFiles());
        // moving.txt marks a move under way, so it has to be gone once the files are in place.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("learners/moving.txt"))));
        if (bWhole) break;
    }
}

TEST(LearnersTest, AFileLeftBehindBesideOneAlreadyMovedKeepsBoth) {
    QTemporaryDir dir;
    Write(dir.path(), EarlierFolder());
    CLearners learners(dir.path());
    QString problem;
    ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
    // An earlier version started meanwhile and kept a drill file of its own.
    Write(dir.path(), {{QStringLiteral("keydrill.txt"), "newer"}});
    // Puts back the note of a move to learner 1, as if the move had not been finished, so that the
    // next Open takes up the file lying in the data folder.
    Write(dir.path() + QStringLiteral("/learners"), {{QStringLiteral("moving.txt"), "1\tMina\n"}});
    ASSERT_TRUE(CLearners(dir.path()).Open(QString(), &problem));
    const Files moved = Read(learners.Folder(1));
    // The file moved first keeps its name and content, and the later one gets "-2" before its
    // extension. Neither overwrites the other. at() throws when the name is missing, which also
    // fails the test.
    EXPECT_EQ(moved.at(QStringLiteral("keydrill.txt")),
              EarlierFolder().at(QStringLiteral("keydrill.txt")));
    EXPECT_EQ(moved.at(QStringLiteral("keydrill-2.txt")), "newer");
}

TEST(LearnersTest, AFreshFolderStartsWithOneLearnerOfTheNameGiven) {
    QTemporaryDir dir;
    CLearners learners(dir.path());
    QString problem;
    // The name given at the start is tidied like a typed one, so the spaces around it are not
    // kept.
    ASSERT_TRUE(learners.Open(QString::fromUtf8(" 김하늘 "), &problem));
    ASSERT_EQ(learners.List().All().size(), 1u);
    EXPECT_EQ(learners.List().All().front().strName, QString::fromUtf8("김하늘"));
    EXPECT_EQ(learners.List().LastId(), 1);
    // A name that cannot be one gives the usual first name.
    QTemporaryDir other;
    CLearners refused(other.path());
    // A name with a slash does not make Open fail: it still returns true and the learner gets the
    // default name.
    ASSERT_TRUE(refused.Open(QStringLiteral("a/b"), &problem));
    EXPECT_EQ(refused.List().All().front().strName, QString::fromUtf8("학습자 1"));
}

TEST(LearnersTest, AddRenameAndRemoveAreSeenByAnotherCopyAndRemovalMovesTheFolderAside) {
    CTestClock clock;
    QTemporaryDir dir;
    CLearners mine(dir.path());
    QString problem;
    ASSERT_TRUE(mine.Open(QStringLiteral("Mina"), &problem));
    // This copy now uses learner 1, which the refusals further down depend on.
    mine.Hold(1);
    int nTom = 0;
    // Add returns the reason for a refusal, so an empty string means success. The new id comes
    // back through the pointer.
    EXPECT_EQ(mine.Add(QStringLiteral(" Tom "), &nTom), QString());
    EXPECT_EQ(nTom, 2);
    EXPECT_TRUE(mine.Add(QStringLiteral("TOM"), &nTom).contains(QString::fromUtf8("이미")));
    Write(mine.Folder(2), {{QStringLiteral("records.db"), "Tom's"}});

    // A second object on the same folder plays the part of another running program. The two share
    // nothing in this test but what is on disk.
    CLearners other(dir.path());  // a second copy, started now
    ASSERT_TRUE(other.Open(QString(), &problem));
    EXPECT_EQ(other.List().All().size(), 2u);
    EXPECT_EQ(other.Rename(2, QStringLiteral("Thomas")), QString());
    // "thomas" clashes only with the new name that the other copy has just saved. The refusal
    // shows that Rename looks at the list on disk and not only at the one this copy read earlier.
    EXPECT_TRUE(mine.Rename(1, QStringLiteral("thomas")).contains(QString::fromUtf8("이미")));
    EXPECT_EQ(mine.List().Find(2)->strName, QStringLiteral("Thomas"));  // read again to check

    // The learner this copy holds, one another copy holds, and the only one stay.
    QString moved;
    // Two learners are listed at this point, so the refusal comes from learner 1 being held here
    // and not from being the only one.
    EXPECT_FALSE(mine.Remove(1, &moved).isEmpty());
    other.Hold(2);
    EXPECT_TRUE(mine.Remove(2, &moved).contains(QString::fromUtf8("다른 창")));
    // Taking learner 1 makes this copy let go of 2. Without that the removal on the next line
    // would be refused again.
    other.Hold(1);
    ASSERT_EQ(mine.Remove(2, &moved), QString());
    // The folder set aside carries the learner's new name, Thomas, though the records inside were
    // written while the name was Tom. They come through both the renaming and the removal.
    EXPECT_EQ(moved, dir.filePath(QStringLiteral("learners/removed/2-Thomas-20260314-120000")));
    EXPECT_EQ(Read(moved).at(QStringLiteral("records.db")), "Tom's");
    EXPECT_FALSE(QFile::exists(mine.Folder(2)));
    EXPECT_EQ(mine.List().All().size(), 1u);
    // Learner 1 is by now the only one and also held by this copy. The message has to contain
    // "지금".
    EXPECT_TRUE(other.Remove(1, &moved).contains(QString::fromUtf8("지금")));
}

TEST(LearnersTest, TheOnlyLearnerStays) {
    QTemporaryDir dir;
    CLearners learners(dir.path());
    QString problem, moved;
    ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
    // Nobody is held in this test, so the refusal can only come from the count of learners.
    EXPECT_TRUE(learners.Remove(1, &moved).contains(QString::fromUtf8("하나뿐")));
}

TEST(LearnersTest, TheLastLearnerIsRemembered) {
    QTemporaryDir dir;
    CLearners learners(dir.path());
    QString problem;
    ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
    int nId = 0;
    learners.Add(QStringLiteral("Tom"), &nId);
    learners.SetLast(nId);
    // A new object on the same folder has to find the last learner on disk, as the next start
    // would.
    CLearners next(dir.path());
    ASSERT_TRUE(next.Open(QString(), &problem));
    EXPECT_EQ(next.List().LastId(), nId);
}

TEST(LearnersTest, AMissingOrUnusableFolderIsToldAndALostListIsFoundAgain) {
    QTemporaryDir dir;
    CLearners learners(dir.path());
    QString problem;
    ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
    int nTom = 0;
    learners.Add(QStringLiteral("Tom"), &nTom);
    EXPECT_EQ(learners.Hold(nTom), QString());
    QDir(learners.Folder(nTom)).removeRecursively();
    // A message from Hold does not always mean failure: here the missing folder has been made
    // again and the learner is told about it. A folder that was in order gives an empty string, as
    // above.
    EXPECT_TRUE(learners.Hold(nTom).contains(QString::fromUtf8("새로 만들었습니다")));
    EXPECT_TRUE(QFileInfo(learners.Folder(nTom)).isDir());
    QDir(learners.Folder(nTom)).removeRecursively();
    // A plain file now has the name the folder needs, so no folder can be made there and Hold has
    // to say that it cannot be used.
    Write(dir.filePath(QStringLiteral("learners")), {{QString::number(nTom), "a file"}});
    EXPECT_TRUE(learners.Hold(nTom).contains(QString::fromUtf8("쓸 수 없습니다")));
    // The file gives way to a folder again, because the search below has to find a folder for each
    // of the two learners.
    QFile::remove(learners.Folder(nTom));
    QDir().mkpath(learners.Folder(nTom));

    // The list damaged: every learner's folder comes back, nothing moves again.
    Write(dir.filePath(QStringLiteral("learners")), {{QStringLiteral("list.txt"), "\xff\xfe"}});
    CLearners next(dir.path());
    // "New" is not used, since learners' folders are found. The names Mina and Tom were lost with
    // the list, so both learners come back under the usual numbered names.
    ASSERT_TRUE(next.Open(QStringLiteral("New"), &problem));
    QStringList names;
    for (const Learner& learner : next.List().All()) names << learner.strName;
    EXPECT_EQ(names.join(u','), QString::fromUtf8("학습자 1,학습자 2"));
}

TEST(LearnersTest, WhoStartsTheOnlyOneTheNamedOneOrTheChooser) {
    QTemporaryDir dir;
    CLearners learners(dir.path());
    QString problem;
    ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
    struct Case {
        const char* label;
        QString named;
        int nId;
        bool bProblem;
        size_t nLearnersAfter;
    };
    // The rows share one set of learners and depend on their order. The third adds 하늘, so the
    // fourth, with the same empty name as the first, meets two learners and gives 0 for the
    // chooser. The last also gives 0, but with a problem to show, and adds nobody.
    const Case cases[] = {
        {"the only learner, straight in", QString(), 1, false, 1},
        {"one named in another case", QStringLiteral("MINA"), 1, false, 1},
        {"a new name is made", QString::fromUtf8(" 하늘 "), 2, false, 2},
        {"two learners: the chooser", QString(), 0, false, 2},
        {"a name that cannot be one", QStringLiteral("../x"), 0, true, 2},
    };
    for (const Case& c : cases) {
        const LearnerStart start = StartingLearner(learners, c.named);
        EXPECT_EQ(start.nId, c.nId) << c.label;
        EXPECT_EQ(!start.strProblem.isEmpty(), c.bProblem) << c.label;
        EXPECT_EQ(learners.List().All().size(), c.nLearnersAfter) << c.label;
    }
    EXPECT_EQ(learners.List().Find(2)->strName, QString::fromUtf8("하늘"));
}

}  // namespace
