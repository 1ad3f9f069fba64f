#pragma once
// Keeps the records of a run of the program: a finished sentence or line is queued by the
// practice screen and written once control is back in the event loop, never inside the tick that
// finished it. Struck keys of key-position practice are summed as they come and written
// a few seconds later, many keys to a write. Failures are told once through the notifier; records
// that cannot be written because another copy holds the file wait and are written when it is free,
// and those still waiting at exit are kept in the waiting file and written at the next start.
#include <QObject>
#include <QSqlError>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "records/core/KeyFigures.h"
#include "records/core/Record.h"
#include "records/db/RecordsDb.h"
#include "records/db/WaitingFile.h"

struct FinishedLine;

class CRecorder : public QObject {
public:
    using Notifier = std::function<void(const QString&)>;
    /// Reads what it needs from the open file; false, with error, when it could not.
    using Reader = std::function<bool(QSqlDatabase&, QSqlError&)>;

    /// Nothing is opened (and no SQL driver loaded) until the first record or read, unless
    /// records wait from the last run: their write is scheduled at once.
    CRecorder(QString strPath, Notifier notify);
    ~CRecorder() override;

    /// Queues a record and schedules its write for after the caller returns.
    void Add(PracticeRecord record);
    /// Adds a struck key to the sums waiting; they are written within kKeyWriteMs.
    void AddKeyStrike(int64_t nDay, const std::string& layout, const KeyStrike& strike);
    /// Queues a finished word or run of word practice and schedules its write for after the
    /// caller returns.
    void AddWord(WordRecord word);
    void AddWordRun(WordRunRecord run);
    /// Queues a finished game's score and schedules its write for after the caller returns.
    void AddGameScore(GameScore score);
    /// Queues a finished typing test and schedules its write for after the caller returns.
    void AddExam(ExamRecord exam);
    /// Schedules the write of whatever waits for after the caller returns.
    void WriteSoon() { Schedule(0); }
    /// Writes whatever waits, now.
    void Flush();
    /// Writes whatever waits, then runs read on the file: kOk when it read everything, kBusy
    /// when another copy holds the file, kDamaged when it was found damaged (moved aside and
    /// told) and the read is incomplete, kOff or kTooNew when records are off.
    DbStatus Read(const Reader& read);
    /// The open file, or nullptr when records are off or it cannot be opened now.
    CRecordsDb* Database();
    bool IsOff() const { return m_bOff; }
    /// Records wait because another copy holds the file.
    bool IsWaitingForLock() const { return m_nBusyTries > 0; }
    size_t Pending() const { return m_pending.size(); }
    bool HasPendingKeys() const { return !m_keys.IsEmpty(); }

    /// How long struck keys wait to be written: a kill loses no more.
    static constexpr int kKeyWriteMs = 2000;

private:
    /// The records file's object, made on first use; it opens nothing by itself.
    CRecordsDb& File();
    void Schedule(int nDelayMs);
    bool HasPending() const { return HasNew() || !m_waiting.IsEmpty(); }
    /// Records and keys of this run not yet written.
    bool HasNew() const {
        return !m_pending.empty() || !m_keys.IsEmpty() || !m_words.IsEmpty() || !m_games.empty() ||
               !m_exams.empty();
    }
    void KeepForNextRun();
    void WritePending();
    void OnBusy();
    void OnWaitingWritten();
    void Report(DbStatus status);
    void Tell(const QString& text);

    QString m_strPath;
    Notifier m_notify;
    std::unique_ptr<CRecordsDb> m_pDb;
    QString m_strWaitingPath;
    WaitingRecords m_waiting;  ///< from the waiting file of an earlier run
    std::vector<PracticeRecord> m_pending;
    CKeyTallies m_keys;
    WordWrites m_words;
    std::vector<GameScore> m_games;
    std::vector<ExamRecord> m_exams;
    QString m_strToldMovedTo;
    bool m_bOff = false;
    bool m_bScheduled = false;
    bool m_bKeyWriteDue = false;
    bool m_bBusyTold = false;
    int m_nBusyTries = 0;
};

/// Where a practice screen's finished sentences or lines go: into the recorder as practice,
/// each stamped with the time it is kept; nowhere without a recorder.
std::function<void(const FinishedLine&, const std::string& strTitle, const std::string& strFile)>
KeepLines(CRecorder* pRecorder, Practice practice);
