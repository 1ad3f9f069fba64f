#pragma once
// The main window: a fixed 600 x 380 client area that shows one screen at a time.
// Screens ask for another screen by posting a message to it; the start screen is built
// once and only hidden, a practice screen is built anew on entry and destroyed on leaving.
#include <QWidget>

class CNrgsDoc;
class CNrgsView;
class CScreenView;

class CMainFrame : public QWidget {
    Q_OBJECT
public:
    /// Screen numbers of SwitchView.
    enum { kStartScreen = 0, kShortScreen = 1, kLongScreen = 2, kKeysScreen = 3 };

    /// Builds the window and its start screen (which reads the configuration); not shown yet.
    explicit CMainFrame(CNrgsDoc& doc);

    /// Makes screen nView (0 start, 1 short, 2 long, 3 key positions) the visible one.
    void SwitchView(int nView);

    CScreenView* GetActiveView() const { return m_pActive; }
    CNrgsView* GetStartView() const { return m_pStart; }
    CNrgsDoc& GetActiveDocument() const { return m_doc; }

protected:
    void customEvent(QEvent* pEvent) override;

private:
    void Activate(CScreenView* pNew);
    void Discard(CScreenView* pView);

    CNrgsDoc& m_doc;
    CNrgsView* m_pStart;
    CScreenView* m_pActive;
};

/// The window's caption, which never changes.
QString FrameCaption();
