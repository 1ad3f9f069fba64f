#include "game/GamePainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "game/GameFlow.h"
#include "game/GameLayout.h"
#include "game/GameRules.h"
#include "keyboard/KeyboardPainter.h"
#include "platform/Drawing.h"

namespace {

const QColor kHeart(255, 90, 120), kHeartGone(70, 70, 90), kSlowTint(120, 190, 255);
const QColor kTypedInk(0, 70, 200);

double DevicePixels(const QPainter& dc) { return dc.deviceTransform().m11(); }

// The part of a word the learner has typed shows in blue, underlined, the rest in black.
void DrawWord(QPainter& dc, const FallingWord& word, bool bSlowed, const QString& typed) {
    const QRect rc = CGameSession::WordRect(word);
    dc.setPen(bSlowed ? QPen(kSlowTint, 1.5) : Qt::NoPen);
    dc.setBrush(GameWordColour(word.special));
    dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const int nTyped = TypedPart(word.text, typed);
    const QString done = word.text.first(nTyped);
    const QRect text = rc.adjusted(kWordPadding, 0, 0, 0);
    const int nDoneWidth = dc.fontMetrics().horizontalAdvance(done);
    if (nTyped > 0) {
        dc.setPen(kTypedInk);
        dc.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, done);
        dc.fillRect(QRectF(text.left(), rc.bottom() - 3.5, nDoneWidth, 1.5), kTypedInk);
    }
    dc.setPen(Qt::black);
    dc.drawText(text.adjusted(nDoneWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                word.text.mid(nTyped));
}

// A cleared word bursts into a ring of sparks in its colour; a landed one flashes red.
void DrawBurst(QPainter& dc, const GameBurst& burst, int64_t nGameMs) {
    const double dLeft = std::clamp(double(burst.nEndMs - nGameMs) / kBurstMs, 0.0, 1.0);
    const double dGrown = 1.0 - dLeft;
    QColor colour = burst.bLanded ? QColor(255, 70, 70) : GameWordColour(burst.special);
    colour.setAlphaF(float(dLeft));
    if (burst.bLanded) {
        dc.setPen(Qt::NoPen);
        dc.setBrush(colour);
        dc.drawRoundedRect(QRectF(burst.rc).adjusted(0, 0, 0, 6 * dGrown), 4, 4);
        return;
    }
    const QPointF centre = QRectF(burst.rc).center();
    const double dRx = burst.rc.width() / 2.0 + kBurstSpread * dGrown;
    const double dRy = burst.rc.height() / 2.0 + kBurstSpread * dGrown;
    dc.setPen(QPen(colour, 2));
    dc.setBrush(Qt::NoBrush);
    dc.drawEllipse(centre, dRx * (0.5 + dGrown / 2), dRy * (0.5 + dGrown / 2));
    for (int i = 0; i < 8; ++i) {
        const double dAngle = i * 3.14159265 / 4;
        const QPointF dir(std::cos(dAngle) * dRx, std::sin(dAngle) * dRy);
        dc.drawPoint(centre + dir);
    }
}

void DrawHeart(QPainter& dc, QPointF at, bool bFull) {
    QPainterPath heart;
    heart.moveTo(at + QPointF(0, 4));
    heart.cubicTo(at + QPointF(-8, -3), at + QPointF(-3, -9), at + QPointF(0, -4));
    heart.cubicTo(at + QPointF(3, -9), at + QPointF(8, -3), at + QPointF(0, 4));
    dc.fillPath(heart, bFull ? kHeart : kHeartGone);
}

}  // namespace

QColor GameWordColour(ESpecial special) {
    switch (special) {
        case ESpecial::Slow:
            return QColor(150, 205, 255);
        case ESpecial::Clear:
            return QColor(255, 196, 90);
        case ESpecial::Life:
            return QColor(255, 160, 200);
        case ESpecial::None:
            break;
    }
    return Qt::white;
}

void DrawFallingWords(QPainter& dc, const CGameFlow& flow, const QRect& clip) {
    const CGameSession* pGame = flow.FallingGame();
    if (!pGame || !clip.intersects(kPlayArea)) return;
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(PracticeFontAt(DevicePixels(dc)));
    for (const GameBurst& burst : pGame->Bursts()) {
        if (burst.rc.adjusted(-kBurstSpread, -kBurstSpread, kBurstSpread, kBurstSpread)
                .intersects(clip))
            DrawBurst(dc, burst, pGame->GameMs());
    }
    for (const FallingWord& word : pGame->Words()) {
        if (CGameSession::WordRect(word).intersects(clip))
            DrawWord(dc, word, pGame->IsSlowed(), flow.Typed());
    }
    dc.restore();
}

void DrawGameFigures(QPainter& dc, const CGameFlow& flow, const QRect& clip) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    const CGameSession* pGame = flow.ShownGame();
    if (pGame && clip.intersects(kGameHud)) {
        dc.setFont(UiFont(14, true));
        dc.setPen(pGame->IsSlowed() ? kSlowTint : kInk);
        dc.drawText(
            kGameHud.adjusted(0, 0, -110, 0), Qt::AlignRight | Qt::AlignVCenter,
            QString::fromUtf8("점수 %1    단계 %2").arg(pGame->Score()).arg(pGame->Level()));
        for (int i = 0; i < kStartLives; ++i)
            DrawHeart(dc, QPointF(kGameHud.right() - 92 + i * 20, kGameHud.center().y()),
                      i < pGame->Lives());
    }
    if (pGame && clip.intersects(kGameNotice)) {
        dc.setFont(UiFont(9));
        dc.setPen(kDimInk);
        dc.drawText(kGameNotice, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                    flow.Notice());
    }
    if (clip.intersects(kGameSetArea)) {
        dc.setFont(UiFont(12, true));
        dc.setPen(kInk);
        const QString set = pGame ? GameSetName(flow.Set()) : QString::fromUtf8("낱말 모음 고르기");
        dc.drawText(kGameSetArea.adjusted(10, 6, 0, -22), Qt::AlignLeft | Qt::AlignVCenter, set);
        dc.setFont(UiFont(11));
        dc.setPen(kDimInk);
        const QString cleared =
            pGame ? QString::fromUtf8("맞힌 낱말 %1").arg(pGame->Cleared()) : QString();
        dc.drawText(kGameSetArea.adjusted(10, 22, 0, -4), Qt::AlignLeft | Qt::AlignVCenter,
                    cleared);
    }
    if (clip.intersects(kGameHintArea)) {
        dc.setFont(UiFont(11));
        dc.setPen(kDimInk);
        dc.drawText(kGameHintArea.adjusted(0, 6, -10, -22), Qt::AlignRight | Qt::AlignVCenter,
                    QString::fromUtf8("Enter·Space 입력"));
        dc.drawText(kGameHintArea.adjusted(0, 22, -10, -4), Qt::AlignRight | Qt::AlignVCenter,
                    QString::fromUtf8("Esc 멈춤 · 한/영 전환"));
    }
    dc.restore();
}
