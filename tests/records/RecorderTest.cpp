/*
 * Runs the recorder over a records file in a temporary folder and checks when queued records reach
 * it and what the learner is told when they cannot. A test makes a recorder with MakeRecorder,
 * adds to it, then lets the queue drain through the event loop, by advancing the test clock or by
 * destroying the recorder. The result is read back by SQL, often through a second CRecordsDb that
 * also plays the other copy holding the lock. Messages gather in m_told, whose size proves that
 * something was told once or not at all. The last test reads through the recorder instead, and
 * meets damage halfway.
 */
#include <QCoreApplication>
#include <QFile>

#include "records/db/Csv.h"
#include "records/db/Recorder.h"
#include "records/db/WaitingFile.h"
#include "testing/RecordsFixture.h"

namespace {

using RecorderTest = RecorderFileTest;

TEST_F(RecorderTest, RecordIsWrittenOnlyOnceTheCallerHasReturned) {
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    EXPECT_EQ(recorder.Pending(), 1u);
    EXPECT_FALSE(QFile::exists(Path()));  // not even opened inside the caller
    // The write was scheduled on the event loop by Add, so one turn of the loop is enough to empty
    // the queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.Pending(), 0u);
    ASSERT_NE(recorder.Database(), nullptr);
    EXPECT_EQ(Scalar(*recorder.Database(), QStringLiteral("SELECT COUNT(*) FROM record")), 1);
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(RecorderTest, UnwritableFileIsToldOnceAndRecordsGoOff) {
    // SQLite creates a missing file but not a missing folder, so opening fails here.
    CRecorder& recorder = MakeRecorder(m_dir.filePath(QStringLiteral("missing/records.db")));
    for (int i = 0; i < 3; ++i) {
        recorder.Add(RecordOn(2461000, Practice::kShort, 100));
        // Each record gets a write attempt of its own; without this turn of the loop the three
        // would share one attempt, and a single message would prove nothing.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(recorder.IsOff());
    EXPECT_EQ(recorder.Database(), nullptr);
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QString::fromUtf8("기록을 끕니다")));
}

TEST_F(RecorderTest, DamagedFileIsToldOnceByItsNewName) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes lack the header SQLite expects, so the file is rejected as no database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    QCoreApplication::processEvents();
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QStringLiteral("records-damaged-")));
    // Two rows: the record whose write met the damage went into the fresh file along with the
    // later one.
    EXPECT_EQ(Scalar(*recorder.Database(), QStringLiteral("SELECT COUNT(*) FROM record")), 2);
}

TEST_F(RecorderTest, RecordsWaitForAFileLockedByAnotherCopy) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and holds it until
    // the COMMIT.
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    QCoreApplication::processEvents();
    // The lock is still held at 100 ms, so both records must stay queued.
    m_clock.Advance(100);
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    EXPECT_EQ(recorder.Pending(), 2u);
    ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
    // This brings the clock to 500 ms after the first attempt. The event loop is not run by hand
    // again, so the retry has to come from the clock.
    m_clock.Advance(400);
    EXPECT_EQ(recorder.Pending(), 0u);
    // Counting through the other connection shows that the rows were committed to the shared file.
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM record")), 2);
    EXPECT_TRUE(m_told.isEmpty());
}

// At exit there is no later: the last write waits a moment for another copy to finish.
TEST_F(RecorderTest, LastWriteAtExitWaitsForAnotherCopyBriefly) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QObject otherCopy;
    // The test itself does not advance the clock after this, so the release can come only while
    // the recorder waits during its destruction. The lambda refers to lock, which therefore has to
    // outlive that wait.
    m_clock.CallAfter(600, &otherCopy, [&] { lock.exec(QStringLiteral("COMMIT")); });
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    m_pRecorder.reset();  // before the scheduled write had its turn
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM record")), 1);
}

// Another copy holds the file past the wait at exit: nothing is lost, the records wait
// beside the file and are written at the next start, and the learner is told once.
TEST_F(RecorderTest, RecordsLockedOutAtExitAreWrittenAtTheNextStart) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    for (int nRun = 0; nRun < 2; ++nRun) {  // two runs in a row locked out
        CRecorder& recorder = MakeRecorder(Path());
        // The title carries a comma, quotes and a line break, and the file name is Korean, so that
        // text mangled on its way through the waiting file would show below. The speeds are 100
        // and 101.
        PracticeRecord r = RecordOn(2461000, Practice::kLong, 100 + nRun, 10, 0, "내글.nrg");
        r.strTitle = "제목, \"따옴표\"\n둘째 줄";
        recorder.Add(r);
        // Both runs strike the same key on the same day and layout, so the two must end up added
        // together in one row.
        recorder.AddKeyStrike(2461000, "2", KeyStrike{'a', true, -1});
        // The last value is the misses: 0 in the first run and 1 in the second.
        recorder.AddWord({r.nWhenMs, "ko", QString::fromUtf8("하늘"), 6, 120, 300, 2, nRun});
        recorder.AddWordRun({r.nWhenMs, "ko/frequent", 300, 100, 1});
        recorder.AddGameScore({QStringLiteral("ko/short"), 120 + nRun, 2, 12, 150, 90, r.nWhenMs});
        ExamRecord exam;
        exam.nWhenMs = r.nWhenMs;
        exam.strLang = "en";
        exam.dAccuracy = 96.5;
        exam.nCorrectSpeed = 300 + nRun;
        exam.grade = QString::fromUtf8("5급");
        recorder.AddExam(exam);
        // Destroying the recorder under the lock sends the queue to the waiting file. The second
        // run finds that file already there and must add to it, not replace it.
        m_pRecorder.reset();
    }
    EXPECT_TRUE(QFile::exists(WaitingPath(Path())));
    ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
    // Nothing slipped into the database, so the figures below can come only from the waiting file.
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM record")), 0);

    MakeRecorder(Path()).FinishWaitingFile();
    EXPECT_FALSE(QFile::exists(WaitingPath(Path())));
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM record")), 2);
    // 100 + 101 = 201; a run lost or written twice would change the sum.
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT SUM(speed) FROM record")), 201);
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT strikes FROM key_day")), 2);
    // Packs two columns into one number: a count of 2 and 1 miss give 2 * 10 + 1 = 21.
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT count * 10 + missed FROM word_total")), 21);
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM word_run")), 2);
    // Scores of 120 and 121 make 241.
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT SUM(score) FROM game_score")), 241);
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT SUM(correct_speed) FROM exam")), 601);
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM exam WHERE accuracy = 96.5 AND"
                                           " grade = '5급'")),
              2);
    QSqlQuery title(other.Database());
    ASSERT_TRUE(title.exec(QStringLiteral("SELECT title, file FROM record")) && title.next());
    EXPECT_EQ(title.value(0).toString(), QString::fromUtf8("제목, \"따옴표\"\n둘째 줄"));
    EXPECT_EQ(title.value(1).toString(), QString::fromUtf8("내글.nrg"));
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QString::fromUtf8("미뤄 두었던 기록")));
    // A further start finds no waiting file, so it must not repeat the message.
    MakeRecorder(Path()).FinishWaitingFile();
    EXPECT_EQ(m_told.size(), 1);
}

}  // namespace

namespace {

using RecorderReadTest = RecorderFileTest;

// Found damaged while reading, the file is treated as one found damaged at opening: moved
// aside untouched and told; the reader learns that it did not read everything.
TEST_F(RecorderReadTest, FileFoundDamagedWhileExportingIsMovedAsideAndTheExportIsShort) {
    // The beginning of this file is still readable, so Start succeeds and Total gives the full
    // number before the damage is met.
    MakeDamagedHalfWay(Path());
    const QByteArray original = Bytes(Path());
    CRecorder& recorder = MakeRecorder(Path());
    CCsvRows rows;
    ASSERT_EQ(recorder.Read([&](QSqlDatabase& db, QSqlError& e) { return rows.Start(db, e); }),
              DbStatus::kOk);
    EXPECT_EQ(rows.Total(), kDamagedRecords);
    DbStatus status = DbStatus::kOk;
    QByteArray csv;
    // Ends at the first failure or at the last row; the checks below pass only for the failure.
    while (status == DbStatus::kOk && !rows.AtEnd()) {
        status = recorder.Read([&](QSqlDatabase&, QSqlError& e) { return rows.Next(200, csv, e); });
    }
    EXPECT_EQ(status, DbStatus::kDamaged);
    EXPECT_LT(rows.Written(), kDamagedRecords);
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QStringLiteral("records-damaged-")));
    QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("records-damaged-*.db")});
    ASSERT_EQ(aside.size(), 1);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both files in full.
    EXPECT_TRUE(Bytes(m_dir.filePath(aside[0])) == original) << "moved aside untouched";
    // The same recorder goes on working after the move, without being made anew.
    EXPECT_EQ(recorder.Read([](QSqlDatabase&, QSqlError&) { return true; }), DbStatus::kOk);
}

}  // namespace
