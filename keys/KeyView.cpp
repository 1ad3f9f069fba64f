/*
 * Turns Qt's key, mouse and timer events into calls on the practice session, and each KeyOutcome
 * that comes back into a repaint, a sound or a change of screen. Key presses, stage choices and
 * button clicks all meet in Show, which passes struck keys on to ShowStrike. One timer ends a
 * key's flash; the other ticks for as long as the session says it needs ticks. Painting reads the
 * session afresh, so beside it the view keeps only the flash and the hovered button.
 */
#include "keys/KeyView.h"

#include <QKeyEvent>
#include <QPainter>

#include "keyboard/KeyboardPainter.h"
#include "keys/KeyScreenLayout.h"
#include "keys/KeyScreenPainter.h"
#include "platform/Clock.h"
#include "platform/HangulComposer.h"
#include "platform/InputMode.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/UsKeyboard.h"

namespace {

constexpr int kFlashMs = 150;
/// How often the drill is asked whether its state is due to be kept.
constexpr int kKeepTickMs = 1000;

}  // namespace

// links is moved into the session and must not be used after that; sounds is held by reference and
// must outlive the view.
CKeyView::CKeyView(QWidget* pParent, KeySessionLinks links, const CSounds& sounds)
    : CScreenView(pParent),
      m_session(std::move(links), HangulLayout(), CurrentInputMode() == InputMode::Hangul),
      m_sounds(sounds) {
    setFocusPolicy(Qt::StrongFocus);
    PaintRectByRect();
}

// Closing the program with the drill on screen keeps it too; no box can be shown then.
CKeyView::~CKeyView() { m_session.Close(); }

void CKeyView::OnInitialUpdate() { setFocus(Qt::OtherFocusReason); }

// Key presses reach the view only while it has the focus, so it takes the focus again each time it
// is shown.
void CKeyView::showEvent(QShowEvent* pEvent) {
    setFocus(Qt::OtherFocusReason);
    CScreenView::showEvent(pEvent);
}

NamedAreas CKeyView::Areas() const { return ButtonAreas(m_session); }

void CKeyView::StrikeKey(char key) { Show(m_session.Strike(key, CurrentClock().NowMs())); }

void CKeyView::ChooseStage(Stage stage) { Show(m_session.ChooseStage(stage)); }

void CKeyView::Show(const KeyOutcome& outcome) {
    switch (outcome.what) {
        case KeyOutcome::kNothing:
            return;
        case KeyOutcome::kStruck:
            return ShowStrike(outcome);
        case KeyOutcome::kFigures:
            return InvalidateRect(kInfoArea);
        case KeyOutcome::kAll:
            // The flash timer may still be running; when it fires it finds 0 here and only stops
            // itself.
            m_flash = 0;
            // A new key announced as the drill starts shows until the learner types on.
            if (m_session.NeedsTicks() && !IsTimerRunning(kKeepTimer))
                SetTimer(kKeepTimer, kKeepTickMs);
            return Invalidate();
        case KeyOutcome::kLeave:
            return PostToFrame(WM_SHOW_START);
    }
}

// Only what changed is repainted: the two cells (or the new line), the keys, the figures.
void CKeyView::ShowStrike(const KeyOutcome& outcome) {
    if (!outcome.bRight) m_sounds.Play("error.wav");
    // The key still flashing from an earlier strike may lie outside the areas below, so it is
    // repainted before m_flash forgets it.
    if (m_flash) InvalidateRect(KeyArea(m_flash));
    m_flash = outcome.struck;
    m_bFlashRight = outcome.bRight;
    SetTimer(kFlashTimer, kFlashMs);
    if (m_session.NeedsTicks() && !IsTimerRunning(kKeepTimer)) SetTimer(kKeepTimer, kKeepTickMs);
    if (outcome.bBanner) Invalidate();
    const CKeyRun& run = m_session.Run();
    InvalidateRect(outcome.bNewLine ? kLineArea : CellRect(outcome.nOldPos) | CellRect(run.Pos()));
    InvalidateRect(KeyArea(outcome.expected) | KeyArea(outcome.struck));
    // A finished run has no next key to light, so Expected is asked only before the end, as in
    // OnDraw.
    if (!m_session.IsFinished()) InvalidateRect(KeyArea(run.Expected()));
    InvalidateRect(kInfoArea);
}

void CKeyView::OnTimer(int nId) {
    if (nId == kKeepTimer) {
        if (m_session.Tick(CurrentClock().NowMs())) Invalidate();
        // Asked after Tick, since the tick itself may have ended the need for more.
        if (!m_session.NeedsTicks()) KillTimer(kKeepTimer);
        return;
    }
    if (nId != kFlashTimer) return;
    KillTimer(kFlashTimer);
    if (m_flash) InvalidateRect(KeyArea(m_flash));
    m_flash = 0;
}

bool CKeyView::event(QEvent* pEvent) {
    // Every key is the drill's: no shortcut takes one away.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the press to keyPressEvent as an ordinary key.
        pEvent->accept();
        return true;
    }
    return CScreenView::event(pEvent);
}

void CKeyView::keyPressEvent(QKeyEvent* pEvent) {
    pEvent->accept();
    const int nKey = pEvent->key();
    KeyInput input;
    input.nQtKey = nKey;
    // The right Alt key may arrive as AltGr or as a plain Alt, told from the left one by its scan
    // code.
    input.bLanguage = nKey == Qt::Key_AltGr ||
                      (nKey == Qt::Key_Alt && pEvent->nativeScanCode() == kRightAltKeyCode);
    input.bChord =
        (pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    input.key =
        UsQwertyChar(pEvent->nativeScanCode(), nKey, pEvent->modifiers() & Qt::ShiftModifier);
    Show(m_session.OnKey(input, CurrentClock().NowMs()));
}

void CKeyView::OnMouseMove(QPoint point) {
    const int nButton = ButtonAt(m_session, point);
    // Moves within one button, or outside them all, repaint nothing.
    if (nButton == m_nHover) return;
    if (m_nHover >= 0) InvalidateRect(ButtonRect(m_nHover));
    if (nButton >= 0) InvalidateRect(ButtonRect(nButton));
    m_nHover = nButton;
}

void CKeyView::OnLButtonDown(QPoint point) {
    const int nButton = ButtonAt(m_session, point);
    if (nButton < 0) return;
    m_sounds.Play("click.wav");
    Show(PressButton(m_session, nButton));
}

void CKeyView::OnDraw(QPainter& dc) {
    // Rounded outward so that partly covered pixels are painted too: a clip from 10.4 to 20.6
    // becomes 10 to 21.
    const QRect clip = dc.clipBoundingRect().toAlignedRect();
    dc.fillRect(clip, kScreenBackground);
    DrawKeyScreenTop(dc, m_session, m_nHover, clip);
    const char next = m_session.IsFinished() ? '\0' : m_session.Run().Expected();
    DrawKeyboard(dc, m_session.Layout(), {next, m_flash, m_bFlashRight, m_session.BannerKey()},
                 clip);
}
