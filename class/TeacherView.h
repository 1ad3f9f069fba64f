#pragma once
// The teacher's view (반), a window of its own (`nrgs --teacher`): a row per learner of the
// class for this week, month or term, loaded from the school's server in the background;
// sorted by any column, the learners who have not practised this week marked, exported to
// CSV. Keys: Left/Right or 1-3 the period, Tab/Shift+Tab the sort column, Enter reverses
// it, Up/Down/PageUp/PageDown move through the learners, E exports, R reloads, Esc closes.
// What it shows and its choices are kept by CTeacherModel; the view binds them and paints.
#include <memory>

#include "class/ClassConfig.h"
#include "class/TeacherModel.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CTeacherLoader;

class CTeacherView : public CScreenView {
    Q_OBJECT
public:
    /// Reads the class of config from its server; without a loader (a test gives rows by
    /// SetRows) nothing is read.
    explicit CTeacherView(const ClassConfig& config, bool bLoad = true, QWidget* pParent = nullptr);
    ~CTeacherView() override;

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;

    void SetPeriod(TeacherPeriod period);
    void SortBy(TeacherColumn column);
    /// The rows (or why there are none) as the server answered.
    void SetRows(std::vector<TeacherRow> rows, const QString& problem);
    const CTeacherModel& Model() const { return m_model; }
    int FirstRow() const { return m_nFirstRow; }

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab sorts

private:
    enum class Kind { kNone, kPeriod, kColumn, kExport, kClose };
    struct Control {
        Kind kind;
        int n;  ///< which period or column
        NamedArea area;
    };
    std::vector<Control> Controls() const;
    void Act(const Control& control);
    void Reload();
    void Scroll(int nRows);
    void Export();
    void DrawTable(QPainter& dc);
    void DrawRow(QPainter& dc, const TeacherRow& row, double y, bool bStripe);
    void DrawFooter(QPainter& dc);

    QString m_strClass;
    CTeacherModel m_model;
    std::unique_ptr<CTeacherLoader> m_pLoader;
    bool m_bLoading = false;
    QString m_strProblem;
    int m_nFirstRow = 0;
    Kind m_hover = Kind::kNone;
    CDib m_dibScreen, m_dibExport, m_dibClose;
};
