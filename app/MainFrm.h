#pragma once
// The main window: a client area of 600 x 380 or larger that shows one screen at a time,
// scaled to fill it.
// Screens ask for another screen by posting a message to it; the start screen is built
// once and only hidden, a practice screen is built anew on entry and destroyed on leaving.
#include <QWidget>
#include <functional>

#include "platform/Messages.h"

class CNrgsView;
class CProgramSettings;
class CScreenFactory;
class CScreenView;

class CMainFrame : public QWidget {
    Q_OBJECT
public:
    /// Builds the window and its start screen (which reads the configuration) at the size the
    /// settings keep; not shown yet. screens builds the other screens; both outlive the frame.
    CMainFrame(CScreenFactory& screens, CProgramSettings& settings);

    /// Makes the screen the visible one; a practice screen is built anew.
    void SwitchView(Screen screen);

    /// Makes the chooser of learners, a child of the frame; bCanCancel: Esc goes back.
    using ChooserMaker = std::function<CScreenView*(QWidget* pParent, bool bCanCancel)>;
    /// How the frame makes the chooser; without one there are no learners to choose.
    void SetLearnerChooser(ChooserMaker make) { m_makeChooser = std::move(make); }
    /// Shows the chooser of learners; bCanCancel: a learner practises, Esc goes back to them.
    void ShowLearners(bool bCanCancel);
    /// A learner was chosen (of two or more): the screens built with their files, the window
    /// at their size, their name on the start screen, shown.
    void EnterLearner(CScreenFactory& screens, int nScreenSize, const QString& name);
    /// Back to the start screen from the chooser, as the learner who practised.
    void ShowStart();

    /// Sizes the window for one of CProgramSettings::kScreenSizes; unchosen, the largest
    /// of 100, 150 and 200 % that fits the desktop well.
    void ApplyScreenSize(int nSize);

    CScreenView* GetActiveView() const { return m_pActive; }
    CNrgsView* GetStartView() const { return m_pStart; }

protected:
    void customEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void Activate(CScreenView* pNew);
    void Discard(CScreenView* pView);

    CScreenFactory* m_pScreens;
    ChooserMaker m_makeChooser;
    CNrgsView* m_pStart;
    CScreenView* m_pActive;
};

/// The window's caption, which never changes.
QString FrameCaption();
