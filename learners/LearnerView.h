#pragma once
// The chooser of learners: who practises now. The names in a panel, the last learner
// highlighted; arrows, PageUp/PageDown, Home/End and the mouse move the highlight, Enter
// or a click chooses; Insert adds a learner, F2 renames, Delete removes (after asking);
// Esc goes back when there is a learner to go back to. The rules are CLearnerChooser's;
// the screen paints them and runs the dialogs.
#include <functional>

#include "graphics/Dib.h"
#include "learners/LearnerChooser.h"
#include "platform/ScreenView.h"

class CLearners;

class CLearnerView : public CScreenView {
    Q_OBJECT
public:
    using Chosen = std::function<void(int nId)>;
    using Cancelled = std::function<void()>;

    /// bCanCancel: a learner practises already (a switch), so Esc goes back to them.
    CLearnerView(CLearners& learners, bool bCanCancel, Chosen chosen, Cancelled cancelled,
                 QWidget* pParent = nullptr);

    void OnInitialUpdate() override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;
    int FocusedArea() const override;
    /// A key pressed on the screen (also driven by tests).
    void OnKeyDown(int nKey);
    const CLearnerChooser& Chooser() const { return m_chooser; }

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }

private:
    void Carry(CLearnerChooser::Action action);
    void AddLearner();
    void RenameLearner();
    void RemoveLearner();
    /// The list again from the learners, nId highlighted.
    void Refresh(int nId);
    void DrawRows(QPainter& dc);
    void DrawButtons(QPainter& dc);
    int ButtonAt(QPoint point) const;
    int RowAt(QPoint point) const;

    CLearners& m_learners;
    CLearnerChooser m_chooser;
    Chosen m_chosen;
    Cancelled m_cancelled;
    int m_nHoverButton = -1;
    CDib m_dibScreen;
};
