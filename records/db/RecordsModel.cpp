#include "records/db/RecordsModel.h"

#include <algorithm>

#include "records/db/GameScores.h"
#include "records/db/KeySummary.h"
#include "records/db/Recorder.h"
#include "records/db/RecordsCharts.h"

namespace {

// The choices the screen was last left with.
struct LastChoices {
    int nPeriod = 0;
    bool bKeyboard = false;
    HeatMeasure measure = HeatMeasure::kAccuracy;
};
LastChoices g_last;

QString UnreadableText(DbStatus status) {
    if (status == DbStatus::kBusy)
        return QString::fromUtf8("다른 나래글판이 기록 파일을 쓰고 있어 지금은 읽을 수 없습니다");
    return QString::fromUtf8("기록을 읽을 수 없습니다 (기록이 꺼져 있습니다)");
}

}  // namespace

CRecordsModel::CRecordsModel(std::string hangulLayout)
    : m_strHangulLayout(std::move(hangulLayout)),
      m_nPeriod(g_last.nPeriod),
      m_bKeyboard(g_last.bKeyboard),
      m_measure(g_last.measure),
      m_heatLayouts(::HeatLayouts(KeyFigures(), m_strHangulLayout)) {}

void CRecordsModel::SetPeriod(int nPeriod) {
    m_nPeriod = g_last.nPeriod = std::clamp(nPeriod, 0, kPeriods - 1);
}

void CRecordsModel::ShowKeyboard(bool bKeyboard) { m_bKeyboard = g_last.bKeyboard = bKeyboard; }

void CRecordsModel::SetMeasure(HeatMeasure measure) { m_measure = g_last.measure = measure; }

void CRecordsModel::SetHeatLayout(int nLayout) {
    const int nCount = int(m_heatLayouts.size());
    m_nHeatLayout = (nLayout % nCount + nCount) % nCount;
}

void CRecordsModel::Reload(CRecorder* pRecorder, int64_t nToday) {
    const std::string shown = HeatLayout();
    const auto read = [&](QSqlDatabase& db, QSqlError& error) { return Read(db, nToday, error); };
    m_summary = RecordsSummary();
    m_summary.span = PeriodSpan(nToday, kPeriodDays[m_nPeriod], {});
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

// What the period shows, as far as it can be read; the key figures only while the heat map
// is shown, so the charts do not wait for them.
bool CRecordsModel::Read(QSqlDatabase& db, int64_t nToday, QSqlError& error) {
    std::optional<int64_t> first;
    if (kPeriodDays[m_nPeriod] == 0 && !ReadFirstRecordedDay(db, first, error)) return false;
    const DaySpan span = PeriodSpan(nToday, kPeriodDays[m_nPeriod], first);
    m_gameBest.clear();
    return LoadSummary(db, span, m_summary, error) && ReadBestPerGameSet(db, m_gameBest, error) &&
           ReadExamSummary(db, m_exams, error) &&
           (!m_bKeyboard || LoadKeyFigures(db, span, m_keys, error));
}

void CRecordsModel::KeepHeatLayout(const std::string& shown) {
    m_heatLayouts = ::HeatLayouts(m_keys, m_strHangulLayout);
    const auto it = std::find(m_heatLayouts.begin(), m_heatLayouts.end(), shown);
    m_nHeatLayout = it == m_heatLayouts.end() ? 0 : int(it - m_heatLayouts.begin());
}
