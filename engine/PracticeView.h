#pragma once
// What the two practice screens share: a run bound to the typing field, the clock and
// the painter. The screen hands the field's text to the run on every tick of its 10 ms
// timer and carries out what the tick asks; it paints the screen picture with its two
// hover buttons (문장선택 and 시작화면), records error marks while painting, plays the
// sounds, and asks whether to go on once a run is over. While the learner makes no
// change the timer sleeps: a key or input-method event in a field wakes it, and the
// clock's time keeps every pause in the figures as if it had ticked throughout.
// Esc acts as the 시작화면 button and F2 as 문장선택; every other key is the field's.
// Each screen chooses its texts from its own catalogue groups with its own chooser, and
// its finished lines go where the screen says.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Figures.h"
#include "engine/PracticeLayout.h"
#include "engine/PracticeRun.h"
#include "engine/TextChoice.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CSounds;
class CTypingField;

/// Where a practice screen takes its texts from, where its finished lines go and its sounds.
struct PracticeTexts {
    ICatalogue& catalogue;
    int nKorGroup;  ///< the Korean group's number in "nrgs.cfg"; the English one follows
    std::optional<ChosenText> (*choose)(const TextSource&);  ///< runs the screen's chooser
    bool bWrapAddedText;  ///< a text the learner adds is wrapped to the field (long practice)
    /// Keeps a finished line of the text (its catalogue title and file); none keeps nothing.
    std::function<void(const FinishedLine&, const std::string& strTitle,
                       const std::string& strFile)>
        record;
    const CSounds& sounds;
};

class CPracticeView : public CScreenView {
    Q_OBJECT
public:
    CPracticeView(QWidget* pParent, const PracticeLayout& layout, const PracticeTexts& texts);
    ~CPracticeView() override;

    bool IsReady() const override { return m_bReady; }
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;

    /// The run the screen shows.
    virtual const CPracticeRun& Run() const = 0;
    int MarkCount() const { return Run().Check().MarkCount(); }
    int PendingPaint() const { return Run().Check().PaintRequest(); }
    /// The chosen text's file.
    const std::string& File() const { return m_strFile; }

protected:
    virtual CPracticeRun& MutableRun() = 0;
    /// Runs the chooser and loads the chosen text into the run; the screen is ready once
    /// a text was loaded.
    void LoadFirstText();
    /// A typing field at rc that wakes the sleeping timer.
    CTypingField* MakeField(const QRect& rc);
    /// Attaches the three pictures and starts the timer (after the screen made its fields).
    void StartPractice();
    /// Carries out what a tick, or a change of text, asked of the screen.
    void Apply(const TickResult& result);
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    /// The field being typed in.
    virtual CTypingField& ActiveField() = 0;
    /// Empties the typing fields.
    virtual void ClearFields() = 0;
    /// A line was finished (the run has moved on); bRunOver: the prompt will follow.
    virtual void OnLineDone(bool /*bRunOver*/) {}
    /// Draws the text lines of the screen.
    virtual void DrawLines(QPainter& dc) = 0;
    /// A plain paint: the screen's figures.
    virtual void DrawFigures(QPainter& dc) = 0;
    /// Another text was chosen with the 문장선택 button: its lines.
    virtual void OnTextChosen(std::vector<std::string> lines) = 0;
    /// The learner's answer to the continue prompt.
    virtual void OnContinueAnswer(bool bContinue) = 0;

    const PracticeLayout& m_layout;

private:
    /// Runs the chooser; the chosen text's title and file become the screen's.
    std::optional<ChosenText> ChooseText();
    /// The 문장선택 button: nothing chosen leaves the current text and figures.
    void ChooseAnotherText();
    std::string ReadField();
    void AskToContinue();
    /// The paint request of the button at point; kPaintPlain outside both.
    int ButtonAt(QPoint point) const;
    void InvalidateButton(int nButton);
    void InvalidateMarkRect(const MarkRect& rc);
    void DrawMarkAndRecord(QPainter& dc);

    void Sleep();
    void Wake();

    const PracticeTexts m_texts;
    bool m_bReady = false;  ///< a text was chosen and loaded
    std::string m_strTitle;
    std::string m_strFile;
    int m_nHover = kPaintPlain;  ///< the button under the pointer, as its paint request
    CIdleTicks m_idle;
    bool m_bAsleep = false;
    CDib m_dibScreen, m_dibSelect, m_dibHome;
    CTickMeter m_tickMeter;
};
