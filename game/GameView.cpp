#include "game/GameView.h"

#include <QKeyEvent>
#include <QPainter>

#include "game/GameLayout.h"
#include "game/GamePainter.h"
#include "game/GamePanels.h"
#include "game/GameRules.h"
#include "graphics/BitmapResource.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"

namespace {

constexpr int kBackgroundPicture = 170;
/// A word typed that falls nowhere shakes the field this long, this far.
constexpr int64_t kShakeMs = 240;
constexpr int kShakePx = 3;

// A number that changes whenever a figure at the top does (score, level, lives, the slowing).
int FiguresDigest(const CGameFlow& flow) {
    const CGameSession* pGame = flow.Game();
    if (!pGame) return 0;
    return ((pGame->Score() * 31 + pGame->Level()) * 7 + pGame->Lives()) * 2 + pGame->IsSlowed();
}

}  // namespace

CGameView::CGameView(QWidget* pParent, GameLinks links, const CSounds& sounds)
    : CScreenView(pParent), m_flow(std::move(links)), m_sounds(sounds) {
    setFocusPolicy(Qt::StrongFocus);
    // A frame repaints the boxes the words left and took, each on its own: the box round
    // them all was most of the sky, at 200 % big enough for Qt to share its fill among
    // threads, which woke them every frame.
    PaintRectByRect();
    AttachBitmapResource(m_dibBack, kBackgroundPicture);
    m_pField = new CTypingField(this);
    m_pField->Create(kGameField);
    m_pField->SetDefaultCharFormat();
    m_pField->installEventFilter(this);
    FollowPhase();
}

void CGameView::OnInitialUpdate() { FollowPhase(); }

void CGameView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    FollowPhase();
}

void CGameView::hideEvent(QHideEvent* pEvent) {
    Show(m_flow.Hide(CurrentClock().NowMs()));
    KillTimer(kFrameTimer);
    CScreenView::hideEvent(pEvent);
}

// The field takes the keys while a game is played; otherwise the screen's highlight does.
// Frames run only while a game is played.
void CGameView::FollowPhase() {
    const bool bPlaying = m_flow.Phase() == EGamePhase::Play;
    m_pField->SetTakesFocus(bPlaying);
    if (bPlaying) {
        m_pField->SetFocus();
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    if (m_flow.NeedsFrames() && isVisible() && !IsTimerRunning(kFrameTimer)) {
        m_nFrameMs = kFrameMs;
        SetTimer(kFrameTimer, kFrameMs);
    }
    if (!m_flow.NeedsFrames()) KillTimer(kFrameTimer);
}

void CGameView::Show(const GameAction& action) {
    if (action.pSound) m_sounds.Play(action.pSound);
    switch (action.what) {
        case GameAction::kNothing:
            return;
        case GameAction::kLeave:
            return PostToFrame(WM_SHOW_START);
        case GameAction::kFrame:
            return ShowFrame(action);
        case GameAction::kAll:
            if (action.bTyped || m_flow.Phase() != EGamePhase::Play) {
                m_pField->SelectAllAndClear();
                m_pField->SetModify(false);  // emptied by the screen: no stroke
            }
            m_painted = MovingParts();
            Invalidate();
            FollowPhase();
            NotifyFocusedArea();
            return;
    }
}

void CGameView::ShowFrame(const GameAction& action) {
    const int64_t nNow = CurrentClock().NowMs();
    if (action.bTyped) {
        m_pField->SelectAllAndClear();
        m_pField->SetModify(false);
    }
    if (action.events.bWrong) m_nShakeUntilMs = nNow + kShakeMs;
    Shake(nNow);
    const QRegion now = MovingParts();
    // Bursts change within their boxes; words show a change only once they have moved.
    const bool bBursting = m_flow.Game() && !m_flow.Game()->Bursts().empty();
    if (now != m_painted || bBursting) {
        for (const QRect& rc : m_painted | now) InvalidateRect(rc);
    }
    m_painted = now;
    if (FiguresDigest(m_flow) != m_nFiguresDigest || action.events.special != ESpecial::None) {
        m_nFiguresDigest = FiguresDigest(m_flow);
        InvalidateRect(kGameHud);
        InvalidateRect(kGameSetArea);
    }
    // While slowed the words' outlines change colour: every word repaints anyway.
}

QRegion CGameView::MovingParts() const {
    QRegion region;
    const CGameSession* pGame = m_flow.Game();
    if (!pGame) return region;
    for (const FallingWord& word : pGame->Words()) region += CGameSession::WordRect(word);
    for (const GameBurst& burst : pGame->Bursts())
        region += burst.rc.adjusted(-kBurstSpread, -kBurstSpread, kBurstSpread, kBurstSpread + 6);
    return region;
}

void CGameView::Shake(int64_t nNowMs) {
    const bool bShaking = nNowMs < m_nShakeUntilMs;
    const int nOffset = bShaking ? ((nNowMs / 40) % 2 ? kShakePx : -kShakePx) : 0;
    PlaceChild(*m_pField, kGameField.translated(nOffset, 0));
}

void CGameView::OnTimer(int nId) {
    if (nId != kFrameTimer) return;
    const bool bChanged = m_pField->GetModify();
    m_pField->SetModify(false);
    Show(m_flow.Frame(CurrentClock().NowMs(), bChanged));
    PaceFrames();
}

// The next frame comes when it will show a change: every 16 ms while something bursts, else
// once the fastest word has moved a device pixel.
void CGameView::PaceFrames() {
    if (!m_flow.NeedsFrames() || !IsTimerRunning(kFrameTimer) || !m_flow.Game()) return;
    const double dPixels =
        ToWidget(QRect(0, 0, kWidth, kHeight)).width() * devicePixelRatioF() / double(kWidth);
    const int nMs = m_flow.Game()->FrameMs(dPixels);
    if (nMs != m_nFrameMs) {
        m_nFrameMs = nMs;
        SetTimer(kFrameTimer, nMs);
    }
}

// The words the field's text begins are shown typed that far, as the learner types. The
// change is a stroke at once: with the sky empty the next frame may be seconds away.
void CGameView::FollowField() {
    const QString typed = FromCp949(m_pField->GetText());
    if (typed == m_flow.Typed()) return;
    m_flow.SetTyped(typed);
    for (const QRect& rc : MovingParts()) InvalidateRect(rc);
    if (!m_pField->GetModify()) return;
    m_pField->SetModify(false);
    Show(m_flow.Frame(CurrentClock().NowMs(), true));
}

bool CGameView::FieldKey(int nQtKey, Qt::KeyboardModifiers modifiers) {
    const auto action = m_flow.OnFieldKey({nQtKey, modifiers != Qt::NoModifier,
                                           FromCp949(m_pField->GetText()), m_pField->GetModify()},
                                          CurrentClock().NowMs());
    if (!action) return false;
    Show(*action);
    return true;
}

bool CGameView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const bool bKey = pEvent->type() == QEvent::KeyPress;
    if (pWatched == m_pField && (bKey || pEvent->type() == QEvent::InputMethod)) {
        // Once the field has taken the key.
        QMetaObject::invokeMethod(this, &CGameView::FollowField, Qt::QueuedConnection);
    }
    if (pWatched == m_pField && bKey) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (FieldKey(pKey->key(), pKey->modifiers())) return true;
    }
    return CScreenView::eventFilter(pWatched, pEvent);
}

bool CGameView::event(QEvent* pEvent) {
    // Esc and the arrows are the screen's: no shortcut takes them away.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        pEvent->accept();
        return true;
    }
    return CScreenView::event(pEvent);
}

void CGameView::keyPressEvent(QKeyEvent* pEvent) {
    pEvent->accept();
    Show(m_flow.OnKey(pEvent->key(), CurrentClock().NowMs()));
}

void CGameView::OnMouseMove(QPoint point) {
    if (m_flow.Select(m_flow.ButtonAt(point))) {
        Invalidate();
        NotifyFocusedArea();
    }
}

void CGameView::OnLButtonDown(QPoint point) {
    // A click on the sky while playing leaves the keys with the field.
    if (m_flow.Phase() == EGamePhase::Play) m_pField->SetFocus();
    const int nButton = m_flow.ButtonAt(point);
    if (nButton >= 0) Show(m_flow.Press(nButton, CurrentClock().NowMs()));
}

NamedAreas CGameView::Areas() const {
    NamedAreas areas;
    const std::vector<QRect> buttons = m_flow.Buttons();
    for (size_t i = 0; i < buttons.size(); ++i)
        areas.push_back({m_flow.ButtonLabel(static_cast<int>(i)), buttons[i]});
    return areas;
}

int CGameView::FocusedArea() const { return m_flow.Buttons().empty() ? -1 : m_flow.Selected(); }

void CGameView::OnDraw(QPainter& dc) {
    const QRect clip = dc.clipBoundingRect().toAlignedRect();
    DrawSky(dc);
    DrawFallingWords(dc, m_flow, clip, m_wordPictures);
    DrawGameFigures(dc, m_flow, clip);
    DrawGamePanel(dc, m_flow, clip);
}

void CGameView::DrawSky(QPainter& dc) {
    const QSize size(dc.device()->width(), dc.device()->height());
    if (m_imgSky.size() != size) {
        m_imgSky = QImage(size, QImage::Format_RGB32);
        QPainter sky(&m_imgSky);
        sky.setRenderHint(QPainter::SmoothPixmapTransform);
        sky.scale(size.width() / double(kWidth), size.height() / double(kHeight));
        m_dibBack.Draw(sky, QPoint(0, 0), QSize(kWidth, kHeight));
    }
    // Pixel for pixel under the painter's clip.
    dc.save();
    dc.resetTransform();
    dc.drawImage(QPoint(0, 0), m_imgSky);
    dc.restore();
}
