#pragma once
// Keeps the records of a run of the program: a finished sentence or line is queued by the
// practice screen and written once control is back in the event loop, never inside the tick that
// finished it. Struck keys of key-position practice are summed as they come and written
// a few seconds later, many keys to a write. Failures are told once through the notifier; records
// that cannot be written because another copy holds the file wait and are written when it is free,
// and those still waiting at exit are kept in the waiting file. A recorder that finds a waiting
// file at its start takes it into the records file on a thread of its own, with progress.
#include <QObject>
#include <QSqlError>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "records/core/KeyFigures.h"
#include "records/core/Record.h"
#include "records/db/RecordsDb.h"
#include "records/db/WaitingJournal.h"

class QThread;
struct FinishedLine;

class CRecorder : public QObject {
public:
    using Notifier = std::function<void(const QString&)>;
    /// Bytes of the waiting file taken so far, of all it held; (0, 0) once taking has ended.
    using Progress = std::function<void(int64_t nDone, int64_t nAll)>;
    /// Reads what it needs from the open file; false, with error, when it could not.
    using Reader = std::function<bool(QSqlDatabase&, QSqlError&)>;

    /// Nothing is opened (and no SQL driver loaded) until the first record or read, unless
    /// records wait from an earlier run: a thread starts taking them at once.
    /// follower: written with every batch of records, in the same transaction (the class's
    /// outbox); nullptr for nothing.
    CRecorder(QString strPath, Notifier notify, std::shared_ptr<IBatchFollower> follower = {});
    /// Stops taking the waiting file (what is not taken stays in it) and writes what waits;
    /// what another copy keeps from the file goes to the waiting file.
    ~CRecorder() override;

    /// Tells the progress of taking the waiting file, from the event loop.
    void SetProgress(Progress progress) { m_progress = std::move(progress); }
    /// Replaces how failures are told (at the end of a session, where no window can show them).
    void SetNotifier(Notifier notify) { m_notify = std::move(notify); }
    /// Waits until the waiting file is taken, and tells what there is to tell.
    void FinishWaitingFile();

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
    /// Records and keys of this run not yet written.
    bool HasPending() const {
        return !m_pending.empty() || !m_keys.IsEmpty() || !m_words.IsEmpty() || !m_games.empty() ||
               !m_exams.empty();
    }
    void KeepForNextRun();
    void WritePending();
    void OnBusy();
    void StartTakingWaitingFile();
    void OnWaitingTaken(const WaitingTaken& taken);
    void TellMovedAside(const QString& moved);
    void Report(DbStatus status);
    void Tell(const QString& text);

    QString m_strPath;
    Notifier m_notify;
    std::shared_ptr<IBatchFollower> m_pFollower;
    std::unique_ptr<CRecordsDb> m_pDb;
    QString m_strWaitingPath;
    Progress m_progress;
    QThread* m_pTaker = nullptr;  ///< taking the waiting file; owned, gone once finished
    std::atomic<bool> m_bStopTaking{false};
    std::atomic<bool> m_bWriteWaiting{false};  ///< a write of this run waits for the taker
    WaitingTaken m_taken;                      ///< the taker's result, read once it has finished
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
