#pragma once
// The start screen: a 600 x 380 picture with five picture buttons (short practice, long
// practice, game, settings, About) and the keyboard below them, a button to key-position
// practice. The button under the pointer shows its highlight
// picture; a click plays the click sound and acts on the button under the pointer.
// Built once per run; its constructor reads the configuration.
#include <QRect>
#include <QRegion>

#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CNrgsView : public CScreenView {
    Q_OBJECT
public:
    /// Hover codes: which button is under the pointer.
    enum { kNone = 0, kShort = 1, kLong = 2, kGame = 3, kSetup = 4, kAbout = 5, kKeys = 6 };

    /// Sets up the buttons and reads "nrgs.cfg".
    explicit CNrgsView(QWidget* pParent = nullptr);

    void OnInitialUpdate() override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;

    int Hover() const { return m_nHover; }
    int LastHover() const { return m_nLastHover; }
    bool IsPlain() const { return m_bPlain; }
    /// The rectangle of button nCode; empty for kNone.
    QRect ButtonRect(int nCode) const;

protected:
    void OnDraw(QPainter& dc) override;

private:
    /// The code of the button whose region holds point, or kNone.
    int ButtonAt(QPoint point) const;
    const CDib& HighlightOf(int nCode) const;
    void RunSetupDialog();
    void RunAboutDialog();

    const QRect m_rcShort, m_rcLong, m_rcGame, m_rcSetup, m_rcAbout, m_rcKeys;
    const QRegion m_rgnShort, m_rgnLong, m_rgnGame, m_rgnSetup, m_rgnAbout, m_rgnKeys;
    int m_nLastHover = kNone;
    int m_nHover = kNone;
    bool m_bPlain = true;  ///< no highlight picture on the screen
    CDib m_dibBack, m_dibShort, m_dibLong, m_dibSetup, m_dibGame, m_dibAbout, m_dibKeys;
};
