#pragma once
// The records screen without its widgets: the period, view, measure and layout chosen, what
// each key asks for, the figures read for them and the charts made of them. The screen opens
// as it was last left.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "records/core/GameScore.h"
#include "records/core/HeatScale.h"
#include "records/core/KeyFigures.h"
#include "records/db/ChartAxes.h"
#include "records/db/ExamRecords.h"
#include "records/db/Summary.h"

class CRecorder;

/// The choices the screen was last left with, kept by whoever outlives it.
struct RecordsChoices {
    int nPeriod = 0;
    bool bKeyboard = false;
    HeatMeasure measure = HeatMeasure::kAccuracy;
};

/// What a key asks of the screen.
enum class RecordsAction {
    kNone,
    kReload,   ///< the period or the view changed: read the records again
    kRepaint,  ///< the measure or the layout of the heat map changed
    kExport,
    kLeave
};

class CRecordsModel {
public:
    /// hangulLayout: the learner's Korean layout, offered first on the heat map; last: the
    /// choices the screen opens on, kept there as they change.
    CRecordsModel(std::string hangulLayout, RecordsChoices& last);

    /// A key pressed on the screen (a Qt::Key).
    RecordsAction OnKey(int nQtKey);
    /// The keys the screen names for the learner under its buttons, two to a line.
    QString KeyHint() const;
    /// The keys of the heat map, named under it on one line.
    QString HeatMapKeyHint() const;

    /// Reads the chosen period up to nToday through pRecorder (none: nothing to read).
    void Reload(CRecorder* pRecorder, int64_t nToday);

    /// Period n, an index of kPeriodDays, kept within them; the caller reloads.
    void SetPeriod(int nPeriod);
    int Period() const { return m_last.nPeriod; }
    /// The charts or the keyboard heat map; the caller reloads.
    void ShowKeyboard(bool bKeyboard);
    bool IsKeyboardShown() const { return m_last.bKeyboard; }
    void SetMeasure(HeatMeasure measure);
    HeatMeasure Measure() const { return m_last.measure; }
    /// Layout n of HeatLayouts(), cycling round.
    void SetHeatLayout(int nLayout);
    int HeatLayoutIndex() const { return m_nHeatLayout; }
    const std::string& HeatLayout() const { return m_heatLayouts[size_t(m_nHeatLayout)]; }
    const std::vector<std::string>& HeatLayouts() const { return m_heatLayouts; }

    const RecordsSummary& Summary() const { return m_summary; }
    /// The game's best score of each word set, ever.
    const std::vector<GameScore>& GameBest() const { return m_gameBest; }
    /// The typing tests' best of each language and the last, ever.
    const ExamSummary& Exams() const { return m_exams; }
    const KeyFigures& Keys() const { return m_keys; }
    const ChartAxes& SpeedChart() const { return m_speedChart; }
    const ChartAxes& AccuracyChart() const { return m_accuracyChart; }
    /// Why the records could not be read (off, or busy with another copy); empty when read.
    const QString& Unreadable() const { return m_strUnreadable; }
    /// What the screen says of the file beside what it shows: that another copy holds it.
    const QString& Notice() const { return m_strNotice; }

private:
    bool Read(QSqlDatabase& db, int64_t nToday, QSqlError& error);
    QStringList KeysNamed(int nWhere) const;
    void KeepHeatLayout(const std::string& shown);

    std::string m_strHangulLayout;
    RecordsChoices& m_last;
    int m_nHeatLayout = 0;
    std::vector<std::string> m_heatLayouts;
    RecordsSummary m_summary;
    std::vector<GameScore> m_gameBest;
    ExamSummary m_exams;
    KeyFigures m_keys;
    ChartAxes m_speedChart, m_accuracyChart;
    QString m_strUnreadable;
    QString m_strNotice;
};
