#pragma once
// The teacher's view (반): a window of its own (`nrgs --teacher`) or, for a teacher, a screen
// the records screen opens. A row per learner of the class for this week, month or term,
// read from the school's server in the background; a learner's own charts on a click or
// Enter. What it shows and what each key does are kept by CTeacherSession; the view binds it
// to the loader, the file dialog and the window, and paints.
#include <memory>

#include "class/ClassConfig.h"
#include "class/TeacherSession.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CTeacherLoader;

class CTeacherView : public CScreenView {
    Q_OBJECT
public:
    /// Reads the class of config from its server. With a parent it is one of the frame's
    /// screens, and leaving goes back to the records; alone, leaving closes the window.
    explicit CTeacherView(const ClassConfig& config, UiLanguage language = UiLanguage::kKorean,
                          QWidget* pParent = nullptr);
    ~CTeacherView() override;

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab sorts

private:
    enum class Kind { kNone, kPeriod, kColumn, kRow, kExport, kClose };
    struct Control {
        Kind kind;
        int n;  ///< which period, column or row in sight
        NamedArea area;
    };
    std::vector<Control> Controls() const;
    void Do(TeacherAction action);
    void Act(const Control& control);
    void Reload();
    /// The rows (or why there are none) as the server answered.
    void SetRows(std::vector<TeacherRow> rows, const QString& problem);
    void Leave();
    void Export();

    QString m_strClass;
    CTeacherSession m_session;
    std::unique_ptr<CTeacherLoader> m_pLoader;
    Kind m_hover = Kind::kNone;
    CDib m_dibScreen, m_dibExport, m_dibClose;
};
