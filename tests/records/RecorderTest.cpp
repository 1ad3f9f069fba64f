#include <QCoreApplication>
#include <QFile>

#include "records/Recorder.h"
#include "testing/RecordsFixture.h"

namespace {

using RecorderTest = RecorderFileTest;

TEST_F(RecorderTest, RecordIsWrittenOnlyOnceTheCallerHasReturned) {
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    EXPECT_EQ(recorder.Pending(), 1u);
    EXPECT_FALSE(QFile::exists(Path()));  // not even opened inside the caller
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.Pending(), 0u);
    ASSERT_NE(recorder.Database(), nullptr);
    EXPECT_EQ(Scalar(*recorder.Database(), QStringLiteral("SELECT COUNT(*) FROM record")), 1);
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(RecorderTest, UnwritableFileIsToldOnceAndRecordsGoOff) {
    CRecorder& recorder = MakeRecorder(m_dir.filePath(QStringLiteral("missing/records.db")));
    for (int i = 0; i < 3; ++i) {
        recorder.Add(RecordOn(2461000, Practice::kShort, 100));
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
    file.write(QByteArray(4096, 'x'));
    file.close();
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    QCoreApplication::processEvents();
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QStringLiteral("records-damaged-")));
    EXPECT_EQ(Scalar(*recorder.Database(), QStringLiteral("SELECT COUNT(*) FROM record")), 2);
}

TEST_F(RecorderTest, RecordsWaitForAFileLockedByAnotherCopy) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    QCoreApplication::processEvents();
    m_clock.Advance(100);
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    EXPECT_EQ(recorder.Pending(), 2u);
    ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
    m_clock.Advance(400);
    EXPECT_EQ(recorder.Pending(), 0u);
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
    m_clock.CallAfter(600, &otherCopy, [&] { lock.exec(QStringLiteral("COMMIT")); });
    CRecorder& recorder = MakeRecorder(Path());
    recorder.Add(RecordOn(2461000, Practice::kShort, 100));
    m_pRecorder.reset();  // before the scheduled write had its turn
    EXPECT_EQ(Scalar(other, QStringLiteral("SELECT COUNT(*) FROM record")), 1);
}

}  // namespace
