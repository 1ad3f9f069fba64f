#pragma once
// The records screen (기록): for the last 7 days, 30 days or everything, charts of speed
// and accuracy, the period's and today's totals and the best speed per text, with export
// to a CSV file; or (자판) a keyboard heat map of each key's accuracy or speed in
// key-position practice. Painted straight onto the window in vector drawing, so it is
// sharp at any scale. Keys: Left/Right or 1-3 the period, Tab charts or keyboard, Up/Down
// accuracy or speed, PageUp/PageDown the layout, E export, Esc the start screen.
#include <QRect>
#include <string>
#include <vector>

#include "graphics/Dib.h"
#include "platform/ScreenView.h"
#include "records/Chart.h"
#include "records/HeatScale.h"
#include "records/Summary.h"

class CRecordsDb;

class CRecordsView : public CScreenView {
    Q_OBJECT
public:
    /// The periods, in the order of their tabs.
    static constexpr int kPeriodDays[] = {7, 30, 0};
    static constexpr int kPeriods = 3;
    enum { kNone = 0, kExport = 1, kHome = 2 };

    explicit CRecordsView(QWidget* pParent = nullptr);

    void OnInitialUpdate() override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;

    /// Shows period n (an index of kPeriodDays), reading the records again.
    void SetPeriod(int nPeriod);
    int Period() const { return m_nPeriod; }
    /// Shows the charts or the keyboard heat map.
    void ShowKeyboard(bool bKeyboard);
    bool IsKeyboardShown() const { return m_bKeyboard; }
    void SetMeasure(HeatMeasure measure);
    HeatMeasure Measure() const { return m_measure; }
    /// Shows layout n of HeatLayouts(), cycling round.
    void SetHeatLayout(int nLayout);
    const std::string& HeatLayout() const { return m_heatLayouts[size_t(m_nHeatLayout)]; }
    const std::vector<std::string>& HeatLayouts() const { return m_heatLayouts; }
    const RecordsSummary& Summary() const { return m_summary; }
    const KeyFigures& KeyFiguresShown() const { return m_keyFigures; }
    /// Writes every record to path as CSV and says how it went; false on failure.
    bool ExportTo(const QString& path);
    static QRect TabRect(int nPeriod);
    static QRect ViewTabRect(int nView);
    static QRect MeasureTabRect(int nMeasure);
    QRect LayoutTabRect(int nLayout) const;

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab switches views

private:
    void Reload();
    void ReloadKeys(CRecordsDb* pDb, int64_t nToday);
    void Export();
    void DrawTabs(QPainter& dc);
    void DrawCharts(QPainter& dc);
    void DrawKeyboard(QPainter& dc);
    int ButtonAt(QPoint point) const;
    void ClickTab(QPoint point);

    int m_nPeriod = 0;
    bool m_bKeyboard = false;
    HeatMeasure m_measure = HeatMeasure::kAccuracy;
    int m_nHeatLayout = 0;
    std::vector<std::string> m_heatLayouts;
    KeyFigures m_keyFigures;
    int m_nHover = kNone;
    bool m_bReadable = false;  ///< the records could be read
    RecordsSummary m_summary;
    ChartAxes m_speedChart, m_accuracyChart;
    CDib m_dibScreen, m_dibExport, m_dibHome;
};
