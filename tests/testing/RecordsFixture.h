#pragma once
// The records tests' fakes: a records file in a temporary folder, records made to order,
// and a recorder on the test clock whose messages are kept.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "records/db/Recorder.h"
#include "records/db/RecordsDb.h"
#include "records/db/Schema.h"
#include "testing/TestClock.h"

/// A record finished at noon (local time) of the given Julian day.
inline PracticeRecord RecordOn(int64_t nDay, Practice practice, int nSpeed, int nJudged = 10,
                               int nErrors = 0, const char* file = "a.nrg") {
    PracticeRecord r;
    r.nWhenMs = QDateTime(QDate::fromJulianDay(nDay), QTime(12, 0)).toMSecsSinceEpoch();
    r.practice = practice;
    r.strTitle = std::string("title of ") + file;
    r.strFile = file;
    r.nStrokes = nSpeed / 10;
    r.nTicks = 100 * 6 / 10;
    r.nSpeed = nSpeed;
    r.nJudged = nJudged;
    r.nErrors = nErrors;
    return r;
}

/// A new temporary folder, in memory where the system has a folder there: the records file
/// syncs to disk on every transaction, which in a test only costs time.
inline QString RecordsTempTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/nrgs-records-XXXXXX");
}

/// The bytes of a file; none when it cannot be read.
inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file whose header, tables and record count read but whose records' long titles (on
// pages of their own) are damaged half-way through.
/// How many records MakeDamagedHalfWay writes.
inline constexpr int kDamagedRecords = 80;

inline void MakeDamagedHalfWay(const QString& path) {
    {
        CRecordsDb db(path);
        std::vector<PracticeRecord> many;
        for (int n = 0; n < kDamagedRecords; ++n) {
            many.push_back(RecordOn(2461000 + n % 30, Practice::kShort, 100 + n));
            many.back().strTitle = std::string(8500, char('a' + n % 26));
            many.back().bEmpty = true;  // its title kept by the record alone, not the sums
        }
        ASSERT_EQ(db.Append(many), DbStatus::kOk);
    }
    // Every page past the middle that continues a title: its link to the next is broken.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    bool bBroken = false;
    for (qsizetype nPage = bytes.size() / 2 / 4096 * 4096; nPage < bytes.size(); nPage += 4096) {
        const QByteArray start = bytes.mid(nPage + 4, 64);
        if (start == QByteArray(64, start[0]) && start[0] >= 'a' && start[0] <= 'z') {
            ASSERT_TRUE(file.seek(nPage));
            file.write("\xFF\xFF\xFF\xF0");
            bBroken = true;
        }
    }
    if (bBroken) return;
    FAIL() << "no page of a title";
}

/// A records file as version nVersion left it, holding the records: today's file without
/// what later versions added.
inline void MakeOlderVersionFile(const QString& path, const std::vector<PracticeRecord>& records,
                                 int nVersion) {
    // What each version added to the one before, the first's tables aside.
    const std::vector<std::vector<const char*>> added = {
        {},
        {"DROP TABLE key_day"},
        {"DROP TABLE word_day", "DROP TABLE word_total", "DROP TABLE word_run"},
        {"DROP TABLE game_score"},
        {"DROP TABLE taken", "DROP INDEX record_uid", "ALTER TABLE record DROP COLUMN uid",
         "DROP INDEX word_run_uid", "ALTER TABLE word_run DROP COLUMN uid",
         "DROP INDEX game_score_uid", "ALTER TABLE game_score DROP COLUMN uid"},
        {"DROP TABLE exam"},
    };
    ASSERT_EQ(static_cast<int>(added.size()), CurrentSchemaVersion()) << "a version not undone";
    CRecordsDb db(path);
    ASSERT_EQ(db.Append(records), DbStatus::kOk);
    QSqlQuery query(db.Database());
    for (int nUndone = CurrentSchemaVersion(); nUndone > nVersion; --nUndone) {
        for (const char* sql : added[static_cast<size_t>(nUndone - 1)])
            ASSERT_TRUE(query.exec(QString::fromUtf8(sql))) << sql;
    }
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(nVersion)));
}

inline void MakeFirstVersionFile(const QString& path, const std::vector<PracticeRecord>& records) {
    MakeOlderVersionFile(path, records, 1);
}

class RecordsFileTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("records.db")); }
    /// One number from the file, through a connection of its own.
    static qint64 Scalar(CRecordsDb& db, const QString& sql) {
        QSqlQuery query(db.Database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    QTemporaryDir m_dir{RecordsTempTemplate()};
};

/// A recorder on a file of the temporary folder, its messages kept.
class RecorderFileTest : public RecordsFileTest {
protected:
    CRecorder& MakeRecorder(const QString& path) {
        m_pRecorder =
            std::make_unique<CRecorder>(path, [this](const QString& text) { m_told << text; });
        return *m_pRecorder;
    }

    CTestClock m_clock;
    QStringList m_told;
    std::unique_ptr<CRecorder> m_pRecorder;
};
