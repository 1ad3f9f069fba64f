#include "records/db/Recorder.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "platform/Clock.h"
#include "records/core/LineRecord.h"

namespace {

constexpr int kBusyRetryMs = 250;
constexpr int kBusyTriesBeforeTelling = 20;  // about five seconds
constexpr int kExitBusyWaitMs = 2000;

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

CRecorder::CRecorder(QString strPath, Notifier notify)
    : m_strPath(std::move(strPath)),
      m_notify(std::move(notify)),
      m_strWaitingPath(WaitingPath(m_strPath)) {
    if (!QFileInfo::exists(m_strWaitingPath)) return;
    m_waiting = ReadWaitingFile(m_strWaitingPath);
    if (m_waiting.IsEmpty())
        QFile::remove(m_strWaitingPath);  // nothing in it could be read
    else
        Schedule(0);
}

CRecorder::~CRecorder() {
    // There is no later at exit: the last write may wait a moment for another copy's lock.
    Flush();
    for (int nWaited = 0; HasPending() && !m_bOff && nWaited < kExitBusyWaitMs;
         nWaited += kBusyRetryMs) {
        CurrentClock().Sleep(kBusyRetryMs);
        Flush();
    }
    KeepForNextRun();
}

// What this run could not write goes to the waiting file; what came from it is there still.
void CRecorder::KeepForNextRun() {
    if (m_bOff || !HasNew()) return;
    AddToWaitingFile(m_strWaitingPath, {m_pending, m_keys.Rows(), m_words, m_games, m_exams});
}

void CRecorder::Add(PracticeRecord record) {
    if (m_bOff) return;
    m_pending.push_back(std::move(record));
    Schedule(0);  // a retry already waiting for a locked file takes it along
}

void CRecorder::AddWord(WordRecord word) {
    if (m_bOff) return;
    m_words.words.push_back(std::move(word));
    Schedule(0);
}

void CRecorder::AddWordRun(WordRunRecord run) {
    if (m_bOff) return;
    m_words.runs.push_back(std::move(run));
    Schedule(0);
}

void CRecorder::AddGameScore(GameScore score) {
    if (m_bOff) return;
    m_games.push_back(std::move(score));
    Schedule(0);
}

void CRecorder::AddExam(ExamRecord exam) {
    if (m_bOff) return;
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

void CRecorder::Schedule(int nDelayMs) {
    if (m_bScheduled) return;
    m_bScheduled = true;
    auto write = [this] {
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
    std::vector<PracticeRecord> records = m_waiting.records;
    records.insert(records.end(), m_pending.begin(), m_pending.end());
    std::vector<KeyDayTally> keys = m_waiting.keys;
    keys.insert(keys.end(), m_keys.Rows().begin(), m_keys.Rows().end());
    WordWrites words = m_waiting.words;
    words.words.insert(words.words.end(), m_words.words.begin(), m_words.words.end());
    words.runs.insert(words.runs.end(), m_words.runs.begin(), m_words.runs.end());
    std::vector<GameScore> games = m_waiting.games;
    games.insert(games.end(), m_games.begin(), m_games.end());
    std::vector<ExamRecord> exams = m_waiting.exams;
    exams.insert(exams.end(), m_exams.begin(), m_exams.end());
    const DbStatus status = File().Append(records, keys, words, games, exams);
    if (status == DbStatus::kOk) {
        m_pending.clear();
        m_keys.Clear();
        m_words = {};
        m_games.clear();
        m_exams.clear();
        m_nBusyTries = 0;
        if (!m_waiting.IsEmpty() || QFileInfo::exists(m_strWaitingPath)) OnWaitingWritten();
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
    WritePending();
    DbStatus status = File().Open();
    QSqlError error;
    if (status == DbStatus::kOk && !read(m_pDb->Database(), error))
        status = m_pDb->ReadFailed(error);
    if (status != DbStatus::kBusy) Report(status);  // a read never counts as a write delayed
    return status;
}

CRecordsDb& CRecorder::File() {
    if (!m_pDb) m_pDb = std::make_unique<CRecordsDb>(m_strPath);  // nothing opened yet
    return *m_pDb;
}

void CRecorder::OnWaitingWritten() {
    const bool bAny = !m_waiting.IsEmpty();
    m_waiting = WaitingRecords();
    QFile::remove(m_strWaitingPath);
    if (bAny) {
        Tell(
            QString::fromUtf8("지난번 끝낼 때 다른 나래글판이 기록 파일을 쓰고 있어 미뤄 두었던 "
                              "기록을 이제 기록 파일에 썼습니다."));
    }
}

void CRecorder::OnBusy() {
    ++m_nBusyTries;
    if (m_nBusyTries == kBusyTriesBeforeTelling && !m_bBusyTold) {
        m_bBusyTold = true;
        Tell(
            QString::fromUtf8("다른 나래글판이 기록 파일을 쓰고 있어 기록을 잠시 미룹니다.\n"
                              "파일이 풀리면 이어서 씁니다."));
    }
    if (HasPending()) Schedule(kBusyRetryMs);
}

void CRecorder::Report(DbStatus status) {
    const QString moved = m_pDb ? m_pDb->MovedAsideTo() : QString();
    if (!moved.isEmpty() && moved != m_strToldMovedTo) {
        m_strToldMovedTo = moved;
        Tell(QString::fromUtf8("기록 파일이 손상되어 읽을 수 없습니다.\n원래 파일은 지우지 않고 "
                               "%1(으)로 옮겨 두었습니다.\n새 기록 파일을 시작합니다.")
                 .arg(QFileInfo(moved).fileName()));
    }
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
