#pragma once
// The records screen (기록): for the last 7 days, 30 days or everything, charts of speed
// and accuracy, the period's and today's totals and the best speed per text, with export
// to a CSV file. Painted straight onto the window in vector drawing, so it is sharp at
// any scale. Keys: Left/Right or 1-3 the period, E export, Esc the start screen.
#include <QRect>

#include "graphics/Dib.h"
#include "platform/ScreenView.h"
#include "records/Chart.h"
#include "records/Summary.h"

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
    const RecordsSummary& Summary() const { return m_summary; }
    /// Writes every record to path as CSV and says how it went; false on failure.
    bool ExportTo(const QString& path);
    static QRect TabRect(int nPeriod);

protected:
    void OnDraw(QPainter& dc) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void Reload();
    void Export();
    void DrawTabs(QPainter& dc);
    int ButtonAt(QPoint point) const;

    int m_nPeriod = 0;
    int m_nHover = kNone;
    bool m_bReadable = false;  ///< the records could be read
    RecordsSummary m_summary;
    ChartAxes m_speedChart, m_accuracyChart;
    CDib m_dibScreen, m_dibExport, m_dibHome;
};
