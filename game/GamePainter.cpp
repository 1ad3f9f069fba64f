/*
 * Paints the moving and the written parts of the game screen from what CGameFlow holds, changing
 * nothing in the flow. DrawFallingWords draws the bursts directly, then copies each word from a
 * picture kept by CWordPictures, which calls DrawWordBox only when that word's look has changed.
 * DrawGameFigures writes the score, lives, notice, set and key hints. Both skip what lies outside
 * the clip rectangle and leave the painter's state as they found it.
 */
#include "game/GamePainter.h"

#include <QImage>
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

// Reads the horizontal scale alone, and the callers use it for both axes, so the painter must be
// scaled evenly and not rotated.
double DevicePixels(const QPainter& dc) { return dc.deviceTransform().m11(); }

// The part of a word the learner has typed shows in blue, underlined, the rest in black.
void DrawWordBox(QPainter& dc, const FallingWord& word, bool bSlowed, int nTyped) {
    // The box starts at 0, 0 because it is drawn into the word's own picture; DrawFallingWords
    // decides where that goes.
    const QRect rc(QPoint(0, 0), CGameSession::WordRect(word).size());
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(PracticeFontAt(DevicePixels(dc)));
    dc.setPen(bSlowed ? QPen(kSlowTint, 1.5) : Qt::NoPen);
    dc.setBrush(GameWordColour(word.special));
    // A 1.5 wide outline reaches 0.75 to each side of its path. With the path half a unit inside,
    // only 0.25 is cut off at the picture's edge instead of half the outline.
    dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const QString done = word.text.first(nTyped);
    const QRect text = rc.adjusted(kWordPadding, 0, 0, 0);
    // The untyped rest starts where the typed part's advance ends. With nothing typed the width is
    // 0 and the whole word is drawn in black.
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

// Each fill below covers fewer than 96 spans (rows, or runs of a row): from there Qt shares a
// fill among threads and waits for them, which woke them every frame of a burst.
// A cleared word bursts into a ring of sparks in its colour; a landed one flashes red.
void DrawBurst(QPainter& dc, const GameBurst& burst, int64_t nGameMs) {
    // The share of the burst's life still left, clamped because it becomes an alpha, which must
    // lie between 0 and 1. With half of kBurstMs left, the colour is half transparent and dGrown
    // is 0.5.
    const double dLeft = std::clamp(double(burst.nEndMs - nGameMs) / kBurstMs, 0.0, 1.0);
    const double dGrown = 1.0 - dLeft;
    QColor colour = burst.bLanded ? QColor(255, 70, 70) : GameWordColour(burst.special);
    colour.setAlphaF(float(dLeft));
    if (burst.bLanded) {
        // The flash stretches downwards only, by up to 6 units as it fades. It is filled as two
        // halves that meet in the middle, to keep each fill under the span limit above.
        const QRectF flash = QRectF(burst.rc).adjusted(0, 0, 0, 6 * dGrown);
        const double dHalf = flash.height() / 2;
        dc.fillRect(flash.adjusted(0, 0, 0, -dHalf), colour);
        dc.fillRect(flash.adjusted(0, dHalf, 0, 0), colour);
        return;
    }
    const QPointF centre = QRectF(burst.rc).center();
    const double dRx = burst.rc.width() / 2.0 + kBurstSpread * dGrown;
    const double dRy = burst.rc.height() / 2.0 + kBurstSpread * dGrown;
    // Sparks start at half the word's half-width and half-height and move out to the full radii,
    // which have grown by kBurstSpread by then. Halfway through, dSpread is 0.75.
    const double dSpread = 0.5 + dGrown / 2;
    dc.setPen(Qt::NoPen);
    dc.setBrush(colour);
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees make the full ring.
        const double dAngle = i * 3.14159265 / 6;
        const QPointF dir(std::cos(dAngle) * dRx * dSpread, std::sin(dAngle) * dRy * dSpread);
        dc.drawEllipse(centre + dir, 2.0, 2.0);
    }
}

void DrawHeart(QPainter& dc, QPointF at, bool bFull) {
    QPainterPath heart;
    // Two mirrored curves: from the tip at the bottom up the left side to the notch, then down the
    // right side to the tip again, which closes the shape.
    heart.moveTo(at + QPointF(0, 4));
    heart.cubicTo(at + QPointF(-8, -3), at + QPointF(-3, -9), at + QPointF(0, -4));
    heart.cubicTo(at + QPointF(3, -9), at + QPointF(8, -3), at + QPointF(0, 4));
    dc.fillPath(heart, bFull ? kHeart : kHeartGone);
}

}  // namespace

// DrawBurst uses the same colours, so a cleared word's sparks match the box it had.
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

// The reference points into m_pictures, which a later call may empty, so draw the picture before
// asking for another.
const QImage& CWordPictures::Picture(const FallingWord& word, bool bSlowed, int nTyped,
                                     double dScale) {
    // The map is emptied before the entry is looked up; doing it afterwards would destroy the
    // picture about to be returned. Words still falling are simply drawn anew when next asked for.
    if (m_pictures.size() > kKept) m_pictures.clear();  // most are of words long gone
    Kept& kept = m_pictures[word.nId];
    // A new id gets an entry with a null image, which forces the first drawing. The word's text
    // and kind are not compared, so an id must keep standing for the same word while its picture
    // is held.
    if (kept.image.isNull() || kept.bSlowed != bSlowed || kept.nTyped != nTyped ||
        kept.dScale != dScale) {
        // Sized in scaled pixels, so that the copy needs no stretching: a 60 by 20 box at scale
        // 1.5 gets a 90 by 30 image.
        const QSizeF size = QSizeF(CGameSession::WordRect(word).size()) * dScale;
        kept = {QImage(size.toSize(), QImage::Format_ARGB32_Premultiplied), bSlowed, nTyped,
                dScale};
        // A new QImage holds uninitialised pixels, which would show around the rounded corners.
        kept.image.fill(Qt::transparent);
        QPainter dc(&kept.image);
        // Lets DrawWordBox work in unscaled units, and it reads this same scale back to choose its
        // font.
        dc.scale(dScale, dScale);
        DrawWordBox(dc, word, bSlowed, nTyped);
    }
    return kept.image;
}

void DrawFallingWords(QPainter& dc, const CGameFlow& flow, const QRect& clip,
                      CWordPictures& pictures) {
    // There is no game here except in Play, so a pause hides the bursts along with the words.
    const CGameSession* pGame = flow.FallingGame();
    if (!pGame || !clip.intersects(kPlayArea)) return;
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    for (const GameBurst& burst : pGame->Bursts()) {
        // A burst outgrows its word's rectangle, so the clip test allows for the full spread.
        if (burst.rc.adjusted(-kBurstSpread, -kBurstSpread, kBurstSpread, kBurstSpread)
                .intersects(clip))
            DrawBurst(dc, burst, pGame->GameMs());
    }
    // Each word is its picture copied pixel for pixel.
    const double dScale = DevicePixels(dc);
    // The bursts need the painter's scale and so come first, which also puts them beneath the
    // words. From here positions are multiplied by dScale by hand; a translation set by the caller
    // would be lost.
    dc.resetTransform();
    for (const FallingWord& word : pGame->Words()) {
        const QRect rc = CGameSession::WordRect(word);
        if (!rc.intersects(clip)) continue;
        // Each word is compared with the typed text on its own, so several with the same beginning
        // can show it as typed at once.
        const int nTyped = TypedPart(word.text, flow.Typed());
        const QPointF at = QPointF(rc.topLeft()) * dScale;
        // Rounding to whole pixels keeps the copy sharp: at scale 1.5 an x of 11 gives 16.5 and is
        // drawn at 17.
        dc.drawImage(QPoint(qRound(at.x()), qRound(at.y())),
                     pictures.Picture(word, pGame->IsSlowed(), nTyped, dScale));
    }
    dc.restore();
}

void DrawGameFigures(QPainter& dc, const CGameFlow& flow, const QRect& clip) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    // Null in the chooser, which leaves out score, lives and notice; after a game's end the
    // figures stay.
    const CGameSession* pGame = flow.ShownGame();
    if (pGame && clip.intersects(kGameHud)) {
        dc.setFont(UiFont(14, true));
        dc.setPen(pGame->IsSlowed() ? kSlowTint : kInk);
        dc.drawText(
            kGameHud.adjusted(0, 0, -110, 0), Qt::AlignRight | Qt::AlignVCenter,
            QString::fromUtf8("점수 %1    단계 %2").arg(pGame->Score()).arg(pGame->Level()));
        // The score text ends 110 short of the right edge to leave room for the hearts, which
        // start 92 from it and stand 20 apart. Hearts from index Lives() on are grey, so with one
        // life left only the first is bright.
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
        // The insets split the 44 high area into two lines: the first covers 6 to 22, the second
        // 22 to 40. The hint area uses the same split, so the left and right texts line up.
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
