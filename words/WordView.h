#pragma once
// The word practice screen (낱말연습): the word to type large, the next words after it, the
// typing field under it, the run's figures in the panel; the set chooser (F2) and the run's
// summary in place of the word. It binds a CWordSession, which decides what every key and
// tick does, and paints it. Its 10 ms timer sleeps while nothing is typed, as the practice
// screens' does.
#include "engine/Figures.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"
#include "words/WordSession.h"

class CSounds;
class CTypingField;

class CWordView : public CScreenView {
    Q_OBJECT
public:
    /// links: where the words come from and the records go; nRunWords: the words of a run;
    /// first: the set the chooser opens on; sounds: where the screen's sounds go.
    CWordView(QWidget* pParent, WordSessionLinks links, int nRunWords, const WordSetChoice& first,
              const CSounds& sounds);
    ~CWordView() override;

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;
    /// The set the chooser's highlight is on, among Areas(); -1 when not choosing.
    int FocusedArea() const override;

    const CWordSession& Session() const { return m_session; }
    CTypingField& Field() { return *m_pField; }
    /// A key of the screen, as the field passes it on or the screen takes it.
    void PressKey(WordKey key);

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Do(WordAction action);
    /// The field is shown and takes the keys only while a run is typed.
    void ShowFieldForMode();
    void InvalidateMark(const MarkRect& rc);
    /// The timer sleeps while nothing is typed; a key in the field wakes it with a tick.
    void StartTicks();
    void Wake();
    void DrawMarkAndRecord(QPainter& dc);

    CWordSession m_session;
    const CSounds& m_sounds;
    CTypingField* m_pField = nullptr;
    CDib m_dibScreen, m_dibSelect, m_dibHome;
    int m_nHover = 0;  ///< 0 none, 1 낱말선택, 2 시작화면
    CTickMeter m_tickMeter;
    CIdleTicks m_idle;
    bool m_bAsleep = false;
};
