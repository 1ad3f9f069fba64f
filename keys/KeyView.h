#pragma once
// The key-position practice screen (자리연습): a drill line of keys with the current one
// marked, a keyboard showing where the next key is and which finger strikes it, and the
// figures. It binds a CKeySession, which decides what every key and button does, and
// paints it; keys are read by where they sit (no composition), so any system layout and
// CapsLock work.
#include "keys/KeySession.h"
#include "platform/ScreenView.h"

class CSounds;

class CKeyView : public CScreenView {
    Q_OBJECT
public:
    /// links: what the session takes from around it; sounds: where its sounds go.
    CKeyView(QWidget* pParent, KeySessionLinks links, const CSounds& sounds);
    ~CKeyView() override;

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;

    /// Judges one key, named by its US-QWERTY character.
    void StrikeKey(char key);
    void ChooseStage(Stage stage);

    const CKeySession& Session() const { return m_session; }
    const CKeyRun& Run() const { return m_session.Run(); }
    bool IsFinished() const { return m_session.IsFinished(); }

    /// kFlashTimer ends a struck key's flash; kKeepTimer keeps the drill's state while the
    /// learner strikes keys and ends the new key's banner.
    enum { kFlashTimer = 1, kKeepTimer = 2 };

protected:
    void OnDraw(QPainter& dc) override;
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab chooses stages
    void showEvent(QShowEvent* pEvent) override;

private:
    void Show(const KeyOutcome& outcome);
    void ShowStrike(const KeyOutcome& outcome);

    CKeySession m_session;
    const CSounds& m_sounds;
    char m_flash = 0;
    bool m_bFlashRight = false;
    int m_nHover = -1;
};
