#pragma once
// The records screen (기록): for the last 7 days, 30 days or everything, charts of speed
// and accuracy, the period's and today's totals and the best speed per text, with export
// to a CSV file; or (자판) a keyboard heat map of each key's accuracy or speed in
// key-position practice. Painted straight onto the window in vector drawing, so it is
// sharp at any scale. Keys: Left/Right or 1-3 the period, Tab charts or keyboard, Up/Down
// accuracy or speed, PageUp/PageDown the layout, E export, Esc the start screen; on a
// teacher's computer its 반 tab (or C) opens the class's view. What it
// shows and its choices are kept by CRecordsModel; the screen binds them and paints.
#include <QRect>

#include "graphics/Dib.h"
#include "platform/ScreenView.h"
#include "records/db/RecordsModel.h"
#include "records/view/RecordsTables.h"

class CRecorder;
class CSounds;

/// What the records screen takes from around it.
struct RecordsScreenLinks {
    CRecorder* pRecorder = nullptr;  ///< the run's records; none: there are none to show
    std::string strHangulLayout;     ///< the learner's Korean layout, first on the heat map
    GameSetNamer gameSetName;
    RecordsChoices* pChoices = nullptr;  ///< what the screen opens on, kept as it changes
    QString strLearner;                  ///< whose records: named in the export's files
    bool bClassTab = false;              ///< a teacher's computer: the 반 tab opens the class
};

class CRecordsView : public CScreenView {
    Q_OBJECT
public:
    CRecordsView(QWidget* pParent, RecordsScreenLinks links, const CSounds& sounds);

    void OnInitialUpdate() override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    /// Each tab and button by the name the learner reads on it.
    NamedAreas Areas() const override;

    /// Shows period n (an index of kPeriodDays), reading the records again.
    void SetPeriod(int nPeriod);
    /// Shows the charts or the keyboard heat map.
    void ShowKeyboard(bool bKeyboard);
    void SetMeasure(HeatMeasure measure);
    /// Shows layout n of the model's HeatLayouts(), cycling round.
    void SetHeatLayout(int nLayout);
    const CRecordsModel& Model() const { return m_model; }

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab switches views

private:
    enum class Kind { kPeriod, kView, kMeasure, kLayout, kClass, kExport, kHome };
    struct Control {
        Kind kind;
        int n;  ///< which period, view, measure or layout
        NamedArea area;
    };
    std::vector<Control> Controls() const;
    void Act(const Control& control);
    void Reload();
    void DrawTabs(QPainter& dc);
    void DrawCharts(QPainter& dc);
    void DrawKeyboard(QPainter& dc);
    bool IsOn(const Control& control) const;

    RecordsScreenLinks m_links;
    const CSounds& m_sounds;
    CRecordsModel m_model;
    Kind m_hover = Kind::kPeriod;  ///< kExport or kHome under the mouse; else nothing lit
    CDib m_dibScreen, m_dibExport, m_dibHome;
};
