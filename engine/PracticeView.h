#pragma once
// What the two practice screens share: a run bound to the typing field, the clock and
// the painter. The screen hands the field's text to the run on every tick of its 10 ms
// timer and carries out what the tick asks; it paints the screen picture with its two
// hover buttons (문장선택 and 시작화면), records error marks while painting, plays the
// sounds, and asks whether to go on once a run is over. While the learner makes no
// change the timer sleeps: a key or input-method event in a field wakes it, and the
// clock's time keeps every pause in the figures as if it had ticked throughout.
// Esc acts as the 시작화면 button and F2 as 문장선택; every other key is the field's.
#include <string>

#include "engine/PracticeLayout.h"
#include "engine/PracticeRun.h"
#include "engine/Speed.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CTypingField;

class CPracticeView : public CScreenView {
    Q_OBJECT
public:
    CPracticeView(QWidget* pParent, const PracticeLayout& layout);
    ~CPracticeView() override;

    bool IsReady() const override { return m_bReady; }
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;

    /// The run the screen shows.
    virtual const CPracticeRun& Run() const = 0;
    int MarkCount() const { return Run().Check().MarkCount(); }
    int PendingPaint() const { return Run().Check().PaintRequest(); }

protected:
    virtual CPracticeRun& MutableRun() = 0;
    /// Attaches the three pictures and starts the timer (after the screen made its fields).
    void StartPractice();
    /// Carries out what a tick, or a change of text, asked of the screen.
    void Apply(const TickResult& result);
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    /// Lets key and input-method events in a typing field wake the sleeping timer.
    void WatchField(CTypingField& field);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    /// The field being typed in.
    virtual CTypingField& ActiveField() = 0;
    /// Empties the typing fields.
    virtual void ClearFields() = 0;
    /// The figures of a line the learner just finished, before the screen acts on the tick.
    virtual void OnLineFinished(const FinishedLine& /*line*/) {}
    /// A line was finished (the run has moved on); bRunOver: the prompt will follow.
    virtual void OnLineDone(bool /*bRunOver*/) {}
    /// Draws the text lines of the screen.
    virtual void DrawLines(QPainter& dc) = 0;
    /// A plain paint: the screen's figures.
    virtual void DrawFigures(QPainter& dc) = 0;
    /// The 문장선택 button.
    virtual void ChooseAnotherText() = 0;
    /// The learner's answer to the continue prompt.
    virtual void OnContinueAnswer(bool bContinue) = 0;

    const PracticeLayout& m_layout;
    bool m_bReady = false;  ///< a text was chosen and loaded

private:
    std::string ReadField();
    void AskToContinue();
    /// The paint request of the button at point; kPaintPlain outside both.
    int ButtonAt(QPoint point) const;
    void InvalidateButton(int nButton);
    void InvalidateMarkRect(const MarkRect& rc);
    void DrawMarkAndRecord(QPainter& dc);

    /// After this many ticks without a change (200 ms), and no mark pending, the timer sleeps.
    static constexpr int kTicksBeforeSleep = 20;
    void Sleep();
    void Wake();

    int m_nHover = kPaintPlain;  ///< the button under the pointer, as its paint request
    int m_nIdleTicks = 0;        ///< ticks since the field last changed
    bool m_bAsleep = false;
    CDib m_dibScreen, m_dibSelect, m_dibHome;
    CTickMeter m_tickMeter;
};
