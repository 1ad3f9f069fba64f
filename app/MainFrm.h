#pragma once
// The main window: a fixed 600 x 380 client area that shows one screen at a time.
// Screens ask for another screen by posting a message to it; the start screen is built
// once and only hidden, a practice screen is built anew on entry and destroyed on leaving.
#include <QWidget>

#include "platform/Messages.h"

class CNrgsView;
class CScreenView;

class CMainFrame : public QWidget {
    Q_OBJECT
public:
    /// Builds the window and its start screen (which reads the configuration); not shown yet.
    CMainFrame();

    /// Makes the screen the visible one; a practice screen is built anew.
    void SwitchView(Screen screen);

    CScreenView* GetActiveView() const { return m_pActive; }
    CNrgsView* GetStartView() const { return m_pStart; }

protected:
    void customEvent(QEvent* pEvent) override;

private:
    void Activate(CScreenView* pNew);
    void Discard(CScreenView* pView);

    CNrgsView* m_pStart;
    CScreenView* m_pActive;
};

/// The window's caption, which never changes.
QString FrameCaption();
