/*
 * Shows a word practice session and feeds it input. Timer ticks hand the field's text and the
 * elapsed time to m_session, and keys and clicks reach it as WordKey values or a picked set. The
 * answer, a TickResult or a WordAction, decides what is repainted and whether the field is shown,
 * so the mode lives in the session alone. Painting also feeds back: a pending error mark is
 * recorded when OnDraw draws it. OnInitialUpdate has to run before anything that uses m_pField,
 * which is null until then.
 */
#include "words/WordView.h"

#include <QKeyEvent>
#include <QPainter>

#include "engine/Figures.h"
#include "graphics/BitmapResource.h"
#include "platform/Clock.h"
#include "platform/Drawing.h"
#include "platform/InputMode.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"
#include "words/WordLayout.h"
#include "words/WordPainter.h"

namespace {

enum { kNoButton = 0, kSelectButton = 1, kHomeButton = 2 };

int ButtonAt(QPoint point) {
    if (kWordLayout.rcSelect.contains(point)) return kSelectButton;
    if (kWordLayout.rcHome.contains(point)) return kHomeButton;
    return kNoButton;
}

}  // namespace

// Only a reference to sounds is kept, so that object must outlive the view.
CWordView::CWordView(QWidget* pParent, WordSessionLinks links, int nRunWords,
                     const WordSetChoice& first, const CSounds& sounds)
    : CScreenView(pParent), m_session(std::move(links), nRunWords, first), m_sounds(sounds) {
    setFocusPolicy(Qt::StrongFocus);
}

CWordView::~CWordView() = default;

void CWordView::OnInitialUpdate() {
    AttachBitmapResource(m_dibScreen, kWordLayout.nScreenPicture);
    AttachBitmapResource(m_dibSelect, kWordLayout.nSelectPicture);
    AttachBitmapResource(m_dibHome, kWordLayout.nHomePicture);
    m_pField = new CTypingField(this);
    m_pField->Create(kWordLayout.rcField);
    m_pField->SetDefaultCharFormat();
    m_pField->installEventFilter(this);
    // The session starts in the chooser, so this first call hides the new field and gives the view
    // the keys.
    ShowFieldForMode();
}

NamedAreas CWordView::Areas() const {
    NamedAreas areas;
    // While choosing, the sets first, Korean then English, named as a screen reader says them.
    if (m_session.Mode() == WordMode::kChoosing) {
        for (const bool bKorean : {true, false}) {
            for (int nRow = 0; nRow < kWordSources; ++nRow) {
                const WordSetChoice choice{static_cast<EWordSource>(nRow), bKorean};
                areas.push_back(
                    {QString::fromUtf8(bKorean ? "한글 " : "English ") + SourceName(choice.source),
                     ChooserRow(choice)});
            }
        }
    }
    areas.push_back({QString::fromUtf8("낱말선택"), kWordLayout.rcSelect});
    areas.push_back({QString::fromUtf8("시작화면"), kWordLayout.rcHome});
    return areas;
}

// The index must follow the order in which Areas() lists the sets: the Korean sets take 0 to
// kWordSources - 1 and the English ones start at kWordSources. An English set whose source has
// value 1 is therefore kWordSources + 1. A change to the order in one method needs the same change
// in the other.
int CWordView::FocusedArea() const {
    if (m_session.Mode() != WordMode::kChoosing) return -1;
    const WordSetChoice& choice = m_session.Highlighted();
    return (choice.bKorean ? 0 : kWordSources) + static_cast<int>(choice.source);
}

// Called after every action that changes something and again when a run ends. Closing the chooser
// over an unfinished run comes through here too: the run keeps its finished words, but the field
// starts empty.
void CWordView::ShowFieldForMode() {
    const bool bTyping = m_session.Mode() == WordMode::kTyping;
    m_pField->SelectAllAndClear();
    m_pField->setVisible(bTyping);
    if (bTyping) {
        SetInputMode(m_session.Set().bKorean ? InputMode::Hangul : InputMode::Alpha);
        m_pField->SetFocus();
        // A fresh meter keeps the time spent in the chooser or on the summary out of the first
        // tick.
        m_tickMeter = CTickMeter();
        StartTicks();
    } else {
        KillTimer(kWordLayout.nTimerId);
        // Asleep means a run is being typed with its timer stopped, so the flag is dropped on
        // leaving typing.
        m_bAsleep = false;
        setFocus(Qt::OtherFocusReason);
    }
    Invalidate();
}

// The area is announced after the action, so that it is the highlight's new place and not the one
// it left.
void CWordView::PressKey(WordKey key) {
    Do(m_session.OnKey(key));
    NotifyFocusedArea();
}

void CWordView::Do(WordAction action) {
    switch (action) {
        case WordAction::kNone:
            return;
        case WordAction::kLeave:
            return PostToFrame(WM_SHOW_START);
        case WordAction::kNewRun:
        case WordAction::kRepaint:
            return ShowFieldForMode();
    }
}

void CWordView::StartTicks() {
    m_bAsleep = false;
    m_idle.Reset();
    SetTimer(kWordLayout.nTimerId, 10);
}

// Input method events count as typing as well, since composed Hangul can reach the field through
// them without a plain key press.
bool CWordView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const bool bTyping =
        pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::InputMethod;
    // Woken once the field has taken the event, so the tick reads the new text.
    if (m_bAsleep && bTyping)
        QMetaObject::invokeMethod(this, &CWordView::Wake, Qt::QueuedConnection);
    return CScreenView::eventFilter(pWatched, pEvent);
}

void CWordView::Wake() {
    // The call was queued, so things may have changed since. Two events taken while asleep queue
    // two calls; the first clears the flag and the second stops here. The run may also have been
    // left for the chooser in between.
    if (!m_bAsleep || m_session.Mode() != WordMode::kTyping) return;
    // Waiting for a word's first key is no typing time, as when the timer ticks throughout.
    if (!m_session.Run()->Check().IsTyping()) m_tickMeter = CTickMeter();
    StartTicks();
    OnTimer(kWordLayout.nTimerId);  // the tick at once
}

void CWordView::OnTimer(int nId) {
    // Typing mode is entered only with a run in place, so past this check Run() is not null.
    if (nId != kWordLayout.nTimerId || m_session.Mode() != WordMode::kTyping) return;
    const int nElapsed = m_tickMeter.Next(CurrentClock().NowMs());
    const TickResult result = m_session.Tick(m_pField->GetText(), nElapsed);
    if (result.repaint) InvalidateMark(*result.repaint);
    if (result.bClearFields) {
        m_pField->SelectAllAndClear();
        // Letters typed behind the key that ended the word go back into the field. If it held "cat
        // d" when the tick read it, "cat" is finished and "d" is left as the start of the next
        // word.
        if (!m_session.Carried().empty()) m_pField->SetText(m_session.Carried());
    }
    if (result.bLineDone) {
        m_idle.Reset();  // the next ticks see the emptied field
        Invalidate();
        // Letters missing or a wrong last syllable, found as the word ended: its ring is drawn
        // under the word in the row of words typed.
        const auto& results = m_session.Run()->Results();
        if (!results.empty() && results.back().nEndErrors > 0) m_sounds.Play("error.wav");
    }
    // The tick may have finished the last word and moved the session to the summary.
    // ShowFieldForMode then stops the timer and clears letters just put back, and the return keeps
    // the idle count below from running for an ended run.
    if (m_session.Mode() != WordMode::kTyping) return ShowFieldForMode();
    const bool bMarkPending = m_session.Run()->Check().PaintRequest() == kPaintMark;
    // The flag is set only together with stopping the timer; from then on a key in the field has
    // to bring the ticks back.
    if (m_idle.Count(result.bChanged, bMarkPending) && IsTimerRunning(nId)) {
        KillTimer(nId);
        m_bAsleep = true;
    }
}

void CWordView::InvalidateMark(const MarkRect& rc) {
    InvalidateRect(RectFromEdges(rc.left, rc.top, rc.right, rc.bottom));
}

// The order of drawing matters: the screen picture covers the whole area and goes first, the
// hovered button's picture goes over it, and the ring comes last so that nothing hides it.
void CWordView::OnDraw(QPainter& dc) {
    // Every paint while typing gives the focus back to the field, as on the other practices.
    if (m_session.Mode() == WordMode::kTyping) m_pField->SetFocus();
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    switch (m_session.Mode()) {
        case WordMode::kChoosing:
            DrawWordChooser(dc, m_session);
            break;
        case WordMode::kTyping:
            DrawWordTyping(dc, m_session);
            break;
        case WordMode::kSummary:
            DrawWordSummary(dc, m_session);
            break;
    }
    DrawWordFigures(dc, m_session);
    if (m_nHover == kSelectButton)
        m_dibSelect.Draw(dc, kWordLayout.rcSelect.topLeft(), kWordLayout.rcSelect.size());
    if (m_nHover == kHomeButton)
        m_dibHome.Draw(dc, kWordLayout.rcHome.topLeft(), kWordLayout.rcHome.size());
    // There is no run until a first set is chosen, yet the chooser is painted before that.
    const CWordRun* pRun = m_session.Run();
    if (pRun && pRun->Check().PaintRequest() == kPaintMark) DrawMarkAndRecord(dc);
}

void CWordView::DrawMarkAndRecord(QPainter& dc) {
    // The place is copied before RecordMark changes the run's state.
    const MarkRect rc = m_session.Run()->Check().PendingMarkRect();
    DrawRing(dc, rc.left, rc.top);
    m_session.RecordMark();
    m_sounds.Play("error.wav");
}

// Repaints the button left and the button entered. kNoButton falls to the home button's rectangle
// in both lines, so going from no button to 낱말선택 repaints both.
void CWordView::OnMouseMove(QPoint point) {
    const int nButton = ButtonAt(point);
    if (nButton == m_nHover) return;
    InvalidateRect(m_nHover == kSelectButton ? kWordLayout.rcSelect : kWordLayout.rcHome);
    InvalidateRect(nButton == kSelectButton ? kWordLayout.rcSelect : kWordLayout.rcHome);
    m_nHover = nButton;
}

void CWordView::OnLButtonDown(QPoint point) {
    m_sounds.Play("click.wav");
    if (m_session.Mode() == WordMode::kChoosing) {
        // A click beside the sets falls through to the buttons below.
        if (const auto choice = ChooserSetAt(point)) return Do(m_session.PickSet(*choice));
    }
    const int nButton = ButtonAt(point);
    // Acts as F2 does, so in the chooser it closes it: back to the run or its summary, or out to
    // the start screen when no run exists yet.
    if (nButton == kSelectButton) PressKey(WordKey::kChoose);
    if (nButton == kHomeButton) PostToFrame(WM_SHOW_START);
}

// Keys are passed on whatever the mode, and the session ignores those without a meaning there: F3
// gives kNone in the chooser and while typing.
void CWordView::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
        case Qt::Key_Escape:
            return PressKey(WordKey::kEscape);
        case Qt::Key_F2:
            return PressKey(WordKey::kChoose);
        // Not Space: the spaces of a learner still typing as a run ends must not start the next.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return PressKey(WordKey::kEnter);
        case Qt::Key_Up:
            return PressKey(WordKey::kUp);
        case Qt::Key_Down:
            return PressKey(WordKey::kDown);
        // Tab arrives here as a key only because focusNextPrevChild returns false; otherwise Qt
        // would use it to move the focus.
        case Qt::Key_Tab:
            // On the summary Tab shows every missed word; in the chooser it moves down.
            return PressKey(m_session.Mode() == WordMode::kSummary ? WordKey::kAllMissed
                                                                   : WordKey::kDown);
        case Qt::Key_F3:
            return PressKey(WordKey::kMissedRun);
        case Qt::Key_Left:
            return PressKey(WordKey::kLeft);
        case Qt::Key_Right:
            return PressKey(WordKey::kRight);
        default:
            CScreenView::keyPressEvent(pEvent);
    }
}
