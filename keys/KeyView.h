#pragma once
// The key-position practice screen (자리연습): a drill line of keys with the current one
// marked, a keyboard showing where the next key is and which finger strikes it, and the
// figures. Keys are read by where they sit (no composition), so any system layout and
// CapsLock work. Buttons: 한글, English, 시작화면 and the stages; the keyboard reaches
// them too (F1 to F8 or Tab for the stages, 한/영 or right Alt for the language, PageUp and
// PageDown for the adaptive drill's target, Esc for the start screen).
#include <memory>

#include "keys/AdaptiveDrill.h"
#include "keys/DrillStore.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRun.h"
#include "keys/Stages.h"
#include "platform/ScreenView.h"

class CKeyRecords;

class CKeyView : public CScreenView {
    Q_OBJECT
public:
    explicit CKeyView(QWidget* pParent, IDrillStore* pStore = nullptr);
    ~CKeyView() override;

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;

    /// Judges one key, named by its US-QWERTY character.
    void StrikeKey(char key);
    void ChooseStage(Stage stage);
    void SetKorean(bool bKorean);

    const CKeyRun& Run() const { return *m_pRun; }
    Stage CurrentStage() const { return m_stage; }
    bool IsKorean() const { return m_layout.IsHangul(); }
    /// A classic stage has reached its number of keys.
    bool IsFinished() const { return m_bFinished; }
    /// The adaptive drill while it is the stage; nullptr otherwise.
    const CAdaptiveDrill* Drill() const { return m_pDrill; }

    enum { kFlashTimer = 1 };

protected:
    void OnDraw(QPainter& dc) override;
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab chooses stages
    void showEvent(QShowEvent* pEvent) override;

private:
    void StartRun();
    /// Keeps the adaptive drill's state; on failure, tells the learner when bTell.
    bool SaveDrill(bool bTell = true);
    void LeaveToStart();
    void SetTarget(int nKpm);
    void Press(int nButton);
    int ButtonAt(QPoint point) const;
    bool IsButtonOn(int nButton) const;
    void DrawButtons(QPainter& dc, const QRect& clip);
    void DrawLine(QPainter& dc, const QRect& clip);
    void DrawWords(QPainter& dc);
    void DrawInfo(QPainter& dc);
    QString GuideText() const;
    QString FiguresText() const;

    CKeyLayout m_layout;
    Stage m_stage = Stage::HomeRow;
    std::unique_ptr<IDrillStore> m_pOwnStore;
    IDrillStore* m_pStore;
    std::unique_ptr<IKeyLines> m_pLines;
    CAdaptiveDrill* m_pDrill = nullptr;  ///< m_pLines when the stage is the adaptive drill
    std::unique_ptr<CKeyRecords> m_pKeyRecords;
    std::unique_ptr<CKeyRun> m_pRun;
    bool m_bFinished = false;
    char m_flash = 0;
    bool m_bFlashRight = false;
    int m_nHover = -1;
};
