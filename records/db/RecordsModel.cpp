#include "records/db/RecordsModel.h"

#include <QtCore/qnamespace.h>

#include <QStringList>
#include <algorithm>
#include <array>

#include "records/db/GameScores.h"
#include "records/db/KeySummary.h"
#include "records/db/Recorder.h"
#include "records/db/RecordsCharts.h"

namespace {

// What each key asks for, and how the hint names the keys of the rows it shows.
enum class ECommand {
    kPeriodStep,
    kPeriod,
    kSwitchView,
    kSwitchMeasure,
    kLayoutStep,
    kExport,
    kLeave
};
// Where a row is named: under the buttons, always; under the heat map, while it shows.
enum { kUnderButtons = 1, kUnderHeatMap = 2 };
struct KeyRow {
    const char* label;        ///< the keys as the hints name them
    std::array<int, 3> keys;  ///< the first steps back, the second on; a period's key is its number
    ECommand command;
    int nNamed;  ///< where the row is named, kUnderButtons and kUnderHeatMap; 0 for nowhere
};
const KeyRow kKeyRows[] = {
    {"←→", {Qt::Key_Left, Qt::Key_Right}, ECommand::kPeriodStep, kUnderButtons},
    {"1–3", {Qt::Key_1, Qt::Key_2, Qt::Key_3}, ECommand::kPeriod, 0},
    {"Tab", {Qt::Key_Backtab, Qt::Key_Tab}, ECommand::kSwitchView, kUnderButtons | kUnderHeatMap},
    {"↑↓", {Qt::Key_Up, Qt::Key_Down}, ECommand::kSwitchMeasure, kUnderHeatMap},
    {"PgUp·PgDn", {Qt::Key_PageUp, Qt::Key_PageDown}, ECommand::kLayoutStep, kUnderHeatMap},
    {"E", {Qt::Key_E}, ECommand::kExport, kUnderButtons},
    {"Esc", {Qt::Key_Escape}, ECommand::kLeave, kUnderButtons},
};

// What a command does, as the hint names it; the view switched to is the one not shown.
QString CommandName(ECommand command, bool bKeyboardShown) {
    switch (command) {
        case ECommand::kPeriodStep:
        case ECommand::kPeriod:
            return QString::fromUtf8("기간");
        case ECommand::kSwitchView:
            return QString::fromUtf8(bKeyboardShown ? "차트" : "자판");
        case ECommand::kSwitchMeasure:
            return QString::fromUtf8("정확도·속도");
        case ECommand::kLayoutStep:
            return QString::fromUtf8("자판 바꾸기");
        case ECommand::kExport:
            return QString::fromUtf8("내보내기");
        case ECommand::kLeave:
            return QString::fromUtf8("시작화면");
    }
    return {};
}

QString UnreadableText(DbStatus status) {
    if (status == DbStatus::kBusy)
        return QString::fromUtf8("다른 나래글판이 기록 파일을 쓰고 있어 지금은 읽을 수 없습니다");
    return QString::fromUtf8("기록을 읽을 수 없습니다 (기록이 꺼져 있습니다)");
}

}  // namespace

CRecordsModel::CRecordsModel(std::string hangulLayout, RecordsChoices& last)
    : m_strHangulLayout(std::move(hangulLayout)),
      m_last(last),
      m_heatLayouts(::HeatLayouts(KeyFigures(), m_strHangulLayout)) {}

RecordsAction CRecordsModel::OnKey(int nQtKey) {
    for (const KeyRow& row : kKeyRows) {
        const auto it = std::find(row.keys.begin(), row.keys.end(), nQtKey);
        if (nQtKey == 0 || it == row.keys.end()) continue;
        const int nIndex = static_cast<int>(it - row.keys.begin());
        const int nStep = nIndex == 0 ? -1 : 1;
        switch (row.command) {
            case ECommand::kPeriodStep:
                SetPeriod(Period() + nStep);
                return RecordsAction::kReload;
            case ECommand::kPeriod:
                SetPeriod(nIndex);
                return RecordsAction::kReload;
            case ECommand::kSwitchView:
                ShowKeyboard(!IsKeyboardShown());
                return RecordsAction::kReload;
            case ECommand::kSwitchMeasure:
                if (!IsKeyboardShown()) return RecordsAction::kNone;
                SetMeasure(Measure() == HeatMeasure::kAccuracy ? HeatMeasure::kSpeed
                                                               : HeatMeasure::kAccuracy);
                return RecordsAction::kRepaint;
            case ECommand::kLayoutStep:
                if (!IsKeyboardShown()) return RecordsAction::kNone;
                SetHeatLayout(HeatLayoutIndex() + nStep);
                return RecordsAction::kRepaint;
            case ECommand::kExport:
                return RecordsAction::kExport;
            case ECommand::kLeave:
                return RecordsAction::kLeave;
        }
    }
    return RecordsAction::kNone;
}

QStringList CRecordsModel::KeysNamed(int nWhere) const {
    QStringList hints;
    for (const KeyRow& row : kKeyRows) {
        if (row.nNamed & nWhere)
            hints << QString::fromUtf8(row.label) + u' ' +
                         CommandName(row.command, IsKeyboardShown());
    }
    return hints;
}

QString CRecordsModel::KeyHint() const {
    const QStringList hints = KeysNamed(kUnderButtons);
    QString hint;
    for (qsizetype i = 0; i < hints.size(); ++i)
        hint += (i == 0 ? QString() : QString::fromUtf8(i % 2 ? "   " : "\n")) + hints[i];
    return hint;
}

QString CRecordsModel::HeatMapKeyHint() const {
    return KeysNamed(kUnderHeatMap).join(QStringLiteral("   "));
}

void CRecordsModel::SetPeriod(int nPeriod) {
    m_last.nPeriod = std::clamp(nPeriod, 0, kPeriods - 1);
}

void CRecordsModel::ShowKeyboard(bool bKeyboard) { m_last.bKeyboard = bKeyboard; }

void CRecordsModel::SetMeasure(HeatMeasure measure) { m_last.measure = measure; }

void CRecordsModel::SetHeatLayout(int nLayout) {
    const int nCount = int(m_heatLayouts.size());
    m_nHeatLayout = (nLayout % nCount + nCount) % nCount;
}

void CRecordsModel::Reload(CRecorder* pRecorder, int64_t nToday) {
    const std::string shown = HeatLayout();
    const auto read = [&](QSqlDatabase& db, QSqlError& error) { return Read(db, nToday, error); };
    m_summary = RecordsSummary();
    m_summary.span = PeriodSpan(nToday, kPeriodDays[Period()], {});
    m_keys = KeyFigures();
    DbStatus status = pRecorder ? pRecorder->Read(read) : DbStatus::kOff;
    // A file found damaged has been replaced by a fresh one: what it shows is that one.
    if (status == DbStatus::kDamaged) status = pRecorder->Read(read);
    m_strUnreadable = status == DbStatus::kOk ? QString() : UnreadableText(status);
    const bool bBusy = status == DbStatus::kBusy || (pRecorder && pRecorder->IsWaitingForLock());
    m_strNotice =
        bBusy ? QString::fromUtf8("다른 나래글판이 기록 파일을 쓰는 중입니다") : QString();
    m_speedChart = ::SpeedChart(m_summary);
    m_accuracyChart = ::AccuracyChart(m_summary);
    if (!m_strUnreadable.isEmpty())
        m_speedChart.strEmpty = m_accuracyChart.strEmpty = m_strUnreadable;
    KeepHeatLayout(shown);
}

// What the period shows, as far as it can be read: the charts' figures while the charts are
// shown, the key figures while the heat map is, so that neither waits for the other's.
bool CRecordsModel::Read(QSqlDatabase& db, int64_t nToday, QSqlError& error) {
    std::optional<int64_t> first;
    if (kPeriodDays[Period()] == 0 && !ReadFirstRecordedDay(db, first, error)) return false;
    const DaySpan span = PeriodSpan(nToday, kPeriodDays[Period()], first);
    if (IsKeyboardShown()) return LoadKeyFigures(db, span, m_keys, error);
    m_gameBest.clear();  // a read again after a damaged file starts afresh
    return LoadSummary(db, span, m_summary, error) && ReadBestPerGameSet(db, m_gameBest, error) &&
           ReadExamSummary(db, m_exams, error);
}

void CRecordsModel::KeepHeatLayout(const std::string& shown) {
    m_heatLayouts = ::HeatLayouts(m_keys, m_strHangulLayout);
    const auto it = std::find(m_heatLayouts.begin(), m_heatLayouts.end(), shown);
    m_nHeatLayout = it == m_heatLayouts.end() ? 0 : int(it - m_heatLayouts.begin());
}
