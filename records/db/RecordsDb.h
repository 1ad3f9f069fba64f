#pragma once
// The records file: an SQLite database in write-ahead-log mode. The SQL driver is loaded
// by the first Open, never before. A file that is not a database or is damaged is moved
// aside under a new name (never deleted) and a fresh one started; a file locked by
// another copy of the program is left alone and tried again later, without waiting.
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <vector>

#include "records/core/RecordBatch.h"

class QSqlError;

enum class DbStatus {
    kOk,
    kBusy,     ///< locked by another copy; nothing changed, try again later
    kOff,      ///< cannot be written (read-only folder, full disk, ...): Reason() says why
    kTooNew,   ///< made by a newer version of the program: left untouched
    kDamaged,  ///< found damaged while reading: moved aside, a fresh file started; the read is
               ///< incomplete
};

/// Why a database operation failed, from SQLite's result code.
enum class DbFailure { kDamaged, kBusy, kFull, kNotWritable, kOther };
DbFailure ClassifyFailure(const QSqlError& error);

/// The local date of a wall-clock time, as a Julian day.
int64_t LocalDay(int64_t nWhenMs);
/// Today's local date by the program's clock, as a Julian day.
int64_t LocalToday();

/// What else a write of records puts in the records file, in the same transaction, so that
/// a crash never leaves the one without the other (the class's outbox). It may be called on
/// any thread that writes records.
class IBatchFollower {
public:
    virtual ~IBatchFollower() = default;
    /// Inside the transaction, with the records newly written: false, with the error, rolls
    /// the whole write back.
    virtual bool Write(QSqlDatabase& db, const RecordBatch& written, QSqlError* pError) = 0;
    /// After the transaction that Write joined was committed.
    virtual void Committed() = 0;
};

class CRecordsDb {
public:
    explicit CRecordsDb(QString strPath);
    ~CRecordsDb();
    CRecordsDb(const CRecordsDb&) = delete;
    CRecordsDb& operator=(const CRecordsDb&) = delete;

    /// Opens, creates or migrates the file; does nothing when it is open already.
    DbStatus Open();
    /// Writes the records, game scores and tests and adds the key and word sums in one
    /// transaction: all or none.
    DbStatus Append(const std::vector<PracticeRecord>& records,
                    const std::vector<KeyDayTally>& keys = {}, const WordWrites& words = {},
                    const std::vector<GameScore>& games = {},
                    const std::vector<ExamRecord>& exams = {});
    /// Writes the records whose ids the file has not taken before, and takes their ids, in
    /// one transaction: a batch written twice is written once. pWritten: how many were new.
    DbStatus AppendOnce(const RecordBatch& batch, size_t* pWritten = nullptr);

    /// After a read on Database() failed: a damaged file is moved aside and a fresh one
    /// started (kDamaged), a locked one is kBusy, anything else kOff.
    DbStatus ReadFailed(const QSqlError& error);

    /// Makes every later write take follower along; nullptr for none.
    void SetFollower(std::shared_ptr<IBatchFollower> follower) {
        m_pFollower = std::move(follower);
    }

    QSqlDatabase& Database() { return m_db; }
    /// Where the last damaged file was moved; empty when none was.
    const QString& MovedAsideTo() const { return m_strMovedTo; }
    /// The last failure; meaningful after kOff.
    DbFailure LastFailure() const { return m_lastFailure; }
    const QString& LastError() const { return m_strError; }

private:
    DbStatus TryOpen(bool bMayMoveAside = true);
    /// Classifies the failure; a damaged file is moved aside and a fresh one opened, once.
    DbStatus Fail(const QSqlError& error, bool bMayMoveAside = true);
    DbStatus Write(const RecordBatch& batch, bool bOnce, size_t* pWritten);
    bool Insert(const RecordBatch& batch, bool bOnce, size_t* pWritten, QSqlError* pError);
    bool MoveAside();
    void Close();

    QString m_strPath;
    std::shared_ptr<IBatchFollower> m_pFollower;
    QString m_strConnection;
    QSqlDatabase m_db;
    QString m_strMovedTo;
    DbFailure m_lastFailure = DbFailure::kOther;
    QString m_strError;
};
