/*
 * Collects a run's records in memory queues and writes them together in one transaction, from a
 * timer or just before a read. The status of each attempt goes to Report, which stays quiet,
 * arranges a retry or turns records off for the rest of the run. The queues are emptied only after
 * a successful write, so a busy file costs nothing but time. Meanwhile a second thread may be
 * taking the waiting file; it deals with the event loop through atomic flags, queued calls and a
 * result read after the thread is joined.
 */
#include "records/db/Recorder.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include "platform/Clock.h"
#include "records/core/LineRecord.h"
#include "records/core/RecordId.h"
#include "records/db/WaitingFile.h"

namespace {

constexpr int kBusyRetryMs = 250;
constexpr int kBusyTriesBeforeTelling = 20;  // about five seconds
constexpr int kExitBusyWaitMs = 2000;
// How long taking the waiting file waits at most for a record of this run to be written.
constexpr int kGiveWayMs = 2 * kBusyRetryMs;

// Two failures have wording of their own; any other one shows the database's error text.
QString OffReason(DbFailure failure, const QString& error) {
    switch (failure) {
        case DbFailure::kFull:
            return QString::fromUtf8("디스크에 빈 공간이 없습니다");
        case DbFailure::kNotWritable:
            return QString::fromUtf8("기록 파일이나 그 폴더에 쓸 수 없습니다");
        default:
            return QString::fromUtf8("기록 파일 오류: ") + error;
    }
}

}  // namespace

// The waiting path is made from m_strPath, as strPath has been moved from by then. This relies on
// m_strPath being declared before m_strWaitingPath.
CRecorder::CRecorder(QString strPath, Notifier notify, std::shared_ptr<IBatchFollower> follower)
    : m_strPath(std::move(strPath)),
      m_notify(std::move(notify)),
      m_pFollower(std::move(follower)),
      m_strWaitingPath(WaitingPath(m_strPath)) {
    if (QFileInfo::exists(m_strWaitingPath)) StartTakingWaitingFile();
}

CRecorder::~CRecorder() {
    // What is not taken of the waiting file stays there for the next start.
    m_bStopTaking = true;
    // The thread uses this object's members, so it must be joined before they go. Joining it first
    // also keeps it from competing with the last write below.
    FinishWaitingFile();
    // There is no later at exit: the last write may wait a moment for another copy's lock.
    Flush();
    // At most 8 more tries, 2000 / 250, each after a sleep. The loop ends early once the queues
    // are empty or a failure turns records off.
    for (int nWaited = 0; HasPending() && !m_bOff && nWaited < kExitBusyWaitMs;
         nWaited += kBusyRetryMs) {
        CurrentClock().Sleep(kBusyRetryMs);
        Flush();
    }
    KeepForNextRun();
}

// What this run could not write goes to the waiting file, or is told lost.
void CRecorder::KeepForNextRun() {
    // Reached with something pending when the file stayed busy to the end; with records off
    // nothing is put in the waiting file.
    if (m_bOff || !HasPending()) return;
    const RecordBatch batch{m_pending, m_keys.Rows(), m_words, m_games, m_exams};
    QString reason;
    if (AddToWaitingFile(m_strWaitingPath, batch, &reason)) return;
    Tell(QString::fromUtf8("다른 나래글판이 기록 파일을 쓰고 있는데 기록 대기 파일(%1)에도 쓸 수 "
                           "없어, 이번에 끝낸 기록 %2개를 잃었습니다.\n(%3)")
             .arg(QFileInfo(m_strWaitingPath).fileName())
             .arg(batch.Size())
             .arg(reason));
}

void CRecorder::Add(PracticeRecord record) {
    if (m_bOff) return;
    // The id is settled before queueing, so each retry, and the waiting file too, carries the same
    // one.
    record.strId = IdOf(record.strId);
    m_pending.push_back(std::move(record));
    Schedule(0);  // a retry already waiting for a locked file takes it along
}

void CRecorder::AddWord(WordRecord word) {
    if (m_bOff) return;
    word.strId = IdOf(word.strId);
    m_words.words.push_back(std::move(word));
    Schedule(0);
}

void CRecorder::AddWordRun(WordRunRecord run) {
    if (m_bOff) return;
    run.strId = IdOf(run.strId);
    m_words.runs.push_back(std::move(run));
    Schedule(0);
}

void CRecorder::AddGameScore(GameScore score) {
    if (m_bOff) return;
    score.strId = IdOf(score.strId);
    m_games.push_back(std::move(score));
    Schedule(0);
}

void CRecorder::AddExam(ExamRecord exam) {
    if (m_bOff) return;
    exam.strId = IdOf(exam.strId);
    m_exams.push_back(std::move(exam));
    Schedule(0);
}

void CRecorder::AddKeyStrike(int64_t nDay, const std::string& layout, const KeyStrike& strike) {
    if (m_bOff) return;
    m_keys.Fold(nDay, layout, strike);
    if (m_bKeyWriteDue) return;
    m_bKeyWriteDue = true;
    CurrentClock().CallAfter(kKeyWriteMs, this, [this] {
        m_bKeyWriteDue = false;
        WritePending();
    });
}

// Keeps at most one write scheduled. While a 250 ms retry is waiting, a call with 0 changes
// nothing, so new records do not hammer a locked file.
void CRecorder::Schedule(int nDelayMs) {
    if (m_bScheduled) return;
    m_bScheduled = true;
    auto write = [this] {
        // Cleared before the write, because a busy file makes OnBusy call Schedule again from
        // inside WritePending; with the flag still set that retry would be lost.
        m_bScheduled = false;
        WritePending();
    };
    // Right after the caller returns, or a while later on the program's clock.
    if (nDelayMs == 0)
        QTimer::singleShot(0, this, write);
    else
        CurrentClock().CallAfter(nDelayMs, this, write);
}

void CRecorder::Flush() { WritePending(); }

void CRecorder::WritePending() {
    if (m_bOff || !HasPending()) return;
    // All the queues go in one transaction, so they are cleared together or not at all. Clearing
    // after a failure would lose records, and keeping some after a success would write them twice.
    const DbStatus status = File().Append(m_pending, m_keys.Rows(), m_words, m_games, m_exams);
    if (status == DbStatus::kOk) {
        m_pending.clear();
        m_keys.Clear();
        m_words = {};
        m_games.clear();
        m_exams.clear();
        m_nBusyTries = 0;
        m_bWriteWaiting = false;
    }
    Report(status);
}

CRecordsDb* CRecorder::Database() {
    if (m_bOff) return nullptr;
    WritePending();
    const DbStatus status = File().Open();
    Report(status);
    return status == DbStatus::kOk ? m_pDb.get() : nullptr;
}

DbStatus CRecorder::Read(const Reader& read) {
    if (m_bOff) return DbStatus::kOff;
    // Writes first so that the read sees what this run has queued, unless the file is busy.
    WritePending();
    DbStatus status = File().Open();
    QSqlError error;
    if (status == DbStatus::kOk && !read(m_pDb->Database(), error))
        status = m_pDb->ReadFailed(error);
    if (status != DbStatus::kBusy) Report(status);  // a read never counts as a write delayed
    return status;
}

CRecordsDb& CRecorder::File() {
    if (!m_pDb) {
        m_pDb = std::make_unique<CRecordsDb>(m_strPath);  // nothing opened yet
        m_pDb->SetFollower(m_pFollower);
    }
    return *m_pDb;
}

void CRecorder::StartTakingWaitingFile() {
    m_pTaker = QThread::create([this] {
        TakeOptions options;
        options.follower = m_pFollower;
        options.stop = [this] { return m_bStopTaking.load(); };
        // This run's records go first: the next chunk waits until they are written.
        options.pause = [this] {
            // Runs on the taking thread, in steps of 25 ms and for at most 500 ms, so a write that
            // stays blocked cannot hold up the taking for good.
            for (int nWaited = 0; m_bWriteWaiting && !m_bStopTaking && nWaited < kGiveWayMs;
                 nWaited += kBusyRetryMs / 10) {
                QThread::msleep(kBusyRetryMs / 10);
            }
        };
        options.progress = [this](int64_t nDone, int64_t nAll) {
            QMetaObject::invokeMethod(
                this,
                [this, nDone, nAll] {
                    // A queued call may arrive after the thread has been joined. Checking m_pTaker
                    // drops it, so it cannot bring the progress back after the final (0, 0).
                    if (m_progress && m_pTaker) m_progress(nDone, nAll);
                },
                Qt::QueuedConnection);
        };
        m_taken = TakeWaitingFile(m_strWaitingPath, m_strPath, options);
    });
    // The signal comes from the other thread, so the slot runs later in this object's event loop.
    connect(m_pTaker, &QThread::finished, this, &CRecorder::FinishWaitingFile);
    m_pTaker->start();
}

// Called by the finished signal, the destructor or anyone who wants to wait. The first call does
// the work and clears m_pTaker; later ones return at once. m_taken may be read only after wait(),
// since the thread writes it.
void CRecorder::FinishWaitingFile() {
    if (!m_pTaker) return;
    m_pTaker->wait();
    delete m_pTaker;
    m_pTaker = nullptr;
    OnWaitingTaken(m_taken);
}

void CRecorder::OnWaitingTaken(const WaitingTaken& taken) {
    if (m_progress) m_progress(0, 0);
    TellMovedAside(taken.strMovedTo);
    QString text;
    if (taken.nWritten > 0) {
        text = QString::fromUtf8(
            "지난번 끝낼 때 다른 나래글판이 기록 파일을 쓰고 있어 미뤄 두었던 "
            "기록을 이제 기록 파일에 썼습니다.");
    }
    if (taken.nSetAside > 0) {
        if (!text.isEmpty()) text += u'\n';
        text += QString::fromUtf8(
                    "기록 대기 파일(%1)에서 기록으로 읽을 수 없는 줄 %2개는 지우지 않고 "
                    "%3 파일로 옮겨 두었습니다.")
                    .arg(QFileInfo(m_strWaitingPath).fileName())
                    .arg(taken.nSetAside)
                    .arg(QFileInfo(UnreadableWaitingPath(m_strWaitingPath)).fileName());
    }
    if (!text.isEmpty()) Tell(text);
}

void CRecorder::OnBusy() {
    ++m_nBusyTries;
    m_bWriteWaiting = m_pTaker != nullptr;  // the thread taking the waiting file lets it by
    // The count restarts after a successful write but m_bBusyTold does not, so this message comes
    // at most once a run.
    if (m_nBusyTries == kBusyTriesBeforeTelling && !m_bBusyTold) {
        m_bBusyTold = true;
        Tell(
            QString::fromUtf8("다른 나래글판이 기록 파일을 쓰고 있어 기록을 잠시 미룹니다.\n"
                              "파일이 풀리면 이어서 씁니다."));
    }
    if (HasPending()) Schedule(kBusyRetryMs);
}

void CRecorder::TellMovedAside(const QString& moved) {
    // The database object goes on giving the same name after later writes, so the last name told
    // is remembered to avoid repeating the message.
    if (moved.isEmpty() || moved == m_strToldMovedTo) return;
    m_strToldMovedTo = moved;
    Tell(QString::fromUtf8("기록 파일이 손상되어 읽을 수 없습니다.\n원래 파일은 지우지 않고 "
                           "%1(으)로 옮겨 두었습니다.\n새 기록 파일을 시작합니다.")
             .arg(QFileInfo(moved).fileName()));
}

void CRecorder::Report(DbStatus status) {
    // Comes before the switch because a write can end in kOk after the damaged file was replaced
    // by a fresh one, and the user must still hear of it.
    TellMovedAside(m_pDb ? m_pDb->MovedAsideTo() : QString());
    switch (status) {
        case DbStatus::kOk:
        case DbStatus::kDamaged:  // told by its new name above
            return;
        case DbStatus::kBusy:
            return OnBusy();
        case DbStatus::kTooNew:
            m_bOff = true;
            return Tell(
                QString::fromUtf8("기록 파일(%1)이 이 프로그램보다 새 버전에서 만들어졌습니다.\n"
                                  "파일은 그대로 두고, 이번 실행 동안 기록을 끕니다.")
                    .arg(QFileInfo(m_strPath).fileName()));
        case DbStatus::kOff:
            m_bOff = true;
            return Tell(
                QString::fromUtf8("기록을 저장할 수 없어 이번 실행 동안 기록을 끕니다.\n(%1)\n"
                                  "연습은 그대로 할 수 있습니다.")
                    .arg(OffReason(m_pDb->LastFailure(), m_pDb->LastError())));
    }
}

void CRecorder::Tell(const QString& text) {
    if (m_notify) m_notify(text);
}

// Without a recorder the result is an empty function, which must be tested before it is called.
// Otherwise it holds the bare pointer, so the recorder must outlive it.
std::function<void(const FinishedLine&, const std::string&, const std::string&)> KeepLines(
    CRecorder* pRecorder, Practice practice) {
    if (!pRecorder) return {};
    return [pRecorder, practice](const FinishedLine& line, const std::string& strTitle,
                                 const std::string& strFile) {
        PracticeRecord record = RecordOfLine(line, practice, strTitle, strFile);
        record.nWhenMs = CurrentClock().WallMs();
        pRecorder->Add(std::move(record));
    };
}
