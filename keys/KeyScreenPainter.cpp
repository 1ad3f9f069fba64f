/*
 * Paints the upper part of the key screen from the session, which it only reads. DrawKeyScreenTop
 * is the way in: it calls the painter of each part the clip touches, and button and cell places
 * come from KeyScreenLayout, so a button is drawn where ButtonAt finds it. Parts overlap, so their
 * order counts: the strip lies inside the info area and the banner covers the end of the title's
 * area. Painters that turn on antialiasing save and restore the QPainter, while pen, brush and
 * font are otherwise left changed, so each part sets its own.
 */
#include "keys/KeyScreenPainter.h"

#include <QPainter>
#include <algorithm>

#include "keyboard/KeyPlace.h"
#include "keyboard/KeyboardPainter.h"
#include "keys/DrillProgress.h"
#include "keys/KeyScreenLayout.h"
#include "keys/KeySession.h"
#include "platform/Drawing.h"

namespace {

const QColor kCurrentCell(255, 226, 110), kDoneKey(170, 176, 190), kNextKeys(20, 24, 36);
const QColor kWordInk(110, 118, 135);
// The drill's keys: not yet introduced, being learnt, weak (stepped aside), passing; and the
// bar of how near a key is to its own target.
const QColor kNotYetKey(44, 52, 72), kLearningKey(255, 183, 77), kWeakKey(206, 120, 220);
// Partly transparent, so the key's own colour still shows through the bar.
const QColor kNearTarget(20, 24, 36, 150);
const QColor kBanner(255, 214, 90);
/// Keys the strip holds: each wide enough to read.
constexpr int kStripKeys = 32;

// A stage passed on the layout: a green check at its tab's corner.
void DrawPassedMark(QPainter& dc, const QRect& tab) {
    // Sticks out of the tab by 4 pixels at the top and 2 at the right, since QRect::right() is the
    // last pixel inside.
    const QRectF badge(tab.right() - 9, tab.top() - 4, 12, 12);
    dc.setPen(Qt::NoPen);
    dc.setBrush(kRightKey);
    dc.drawEllipse(badge);
    dc.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF check[] = {badge.topLeft() + QPointF(2.6, 5.6),
                             badge.topLeft() + QPointF(4.8, 7.8),
                             badge.topLeft() + QPointF(8.6, 3.4)};
    dc.drawPolyline(check, 3);
}

void DrawButtons(QPainter& dc, const CKeySession& session, int nHover, const QRect& clip) {
    dc.setFont(UiFont(12, true));
    for (int i = 0; i < kKeyButtonCount; ++i) {
        const QRect rc = ButtonRect(i);
        if (!rc.intersects(clip) || !IsButtonShown(session, i)) continue;
        const bool bOn = IsButtonOn(session, i);
        // A lit button looks the same under the mouse: its fill stays, and the hover outline has
        // that very colour.
        dc.setPen(i == nHover ? QPen(kButtonOn, 1) : Qt::NoPen);
        dc.setBrush(bOn ? kButtonOn : i == nHover ? kButton.lighter(140) : kButton);
        // The half-pixel inset keeps the one-pixel outline inside rc.
        dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        dc.setPen(bOn ? Qt::black : kInk);
        dc.drawText(rc, Qt::AlignCenter, ButtonLabel(i));
        // Negative for the buttons before the stages and at least kStageCount for those after, so
        // only stage tabs reach IsStagePassed.
        const int nStage = i - kFirstStageButton;
        if (nStage >= 0 && nStage < kStageCount && session.IsStagePassed(Stage(nStage))) {
            // The mark changes pen, brush and antialiasing; without the restore the remaining
            // buttons would be drawn smoothed.
            dc.save();
            dc.setRenderHint(QPainter::Antialiasing);
            DrawPassedMark(dc, rc);
            dc.restore();
        }
    }
}

// Korean words are struck jamo by jamo: each word as written, small, under its keys.
void DrawWords(QPainter& dc, const CAdaptiveDrill& drill) {
    dc.setFont(UiFont(11, false));
    dc.setPen(kWordInk);
    for (const CLessonLines::LineWord& word : drill.LineWords()) {
        // The word starts under its first key's cell and may run on past it. The row spans 103 to
        // 117, just inside the bottom of kLineArea at 118.
        const QRect rc(CellRect(word.nStart).left() + 2, kCellTop + kCellHeight + 1, 160, 14);
        dc.drawText(rc, Qt::AlignLeft | Qt::AlignVCenter, word.text);
    }
}

void DrawLine(QPainter& dc, const CKeySession& session, const QRect& clip) {
    dc.fillRect(kLineArea & clip, Qt::white);
    // A finished stage has no key to strike, so its report takes the place of the line.
    if (session.IsFinished()) {
        dc.setPen(Qt::black);
        dc.setFont(UiFont(15, true));
        dc.drawText(kLineArea, Qt::AlignCenter, session.StageReport());
        return;
    }
    dc.setFont(UiFont(20, true));
    const CKeyRun& run = session.Run();
    const std::string& line = run.Line();
    for (int i = 0; i < int(line.size()); ++i) {
        const QRect rc = CellRect(i);
        if (!rc.intersects(clip)) continue;
        const char key = line[size_t(i)];
        if (i == run.Pos()) {
            dc.fillRect(rc, kCurrentCell);
            // The lowest three pixels of the cell, since bottom() is the last row inside, in the
            // colour of the finger that strikes the key.
            dc.fillRect(QRect(rc.left(), rc.bottom() - 2, rc.width(), 3),
                        FingerColour(FingerOf(key)).darker(130));
        }
        const bool bFinal = session.Layout().IsFinal(key);
        // Being done comes first: a final loses its own colour once it has been struck.
        dc.setPen(i < run.Pos() ? kDoneKey : bFinal ? kFinalOnWhite : kNextKeys);
        // A space has no shape to draw, so a low bar stands for it, in the pen's colour so that it
        // also fades once done.
        if (key == ' ')
            dc.fillRect(QRect(rc.left() + 6, rc.bottom() - 8, rc.width() - 12, 2),
                        dc.pen().color());
        else
            DrawKeyText(dc, rc, Qt::AlignCenter, session.Layout(), key);
    }
    if (session.Drill() && session.IsKorean()) DrawWords(dc, *session.Drill());
}

void DrawInfo(QPainter& dc, const CKeySession& session) {
    // The three text rows are stacked from here: the guide from 122, the figures from 145 and the
    // hint from 165 to 180, one pixel above the strip.
    const QRect guide(kInfoArea.left() + 4, kInfoArea.top(), kInfoArea.width() - 8, 22);
    if (!session.IsFinished()) {
        dc.setBrush(FingerColour(FingerOf(session.Run().Expected())));
        dc.setPen(Qt::NoPen);
        dc.drawEllipse(QRect(guide.left(), guide.top() + 6, 10, 10));
    }
    dc.setPen(kInk);
    dc.setFont(UiFont(14, true));
    // The 16 pixels keep clear of the finger's dot, and stay when the dot is missing so that the
    // text does not jump.
    dc.drawText(guide.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, session.GuideText());
    dc.setFont(UiFont(13, false));
    // Ends at 16 + 516 = 532, short of the target's buttons, which begin at 534.
    dc.drawText(QRect(guide.left(), guide.bottom() + 2, 516, 20), Qt::AlignLeft | Qt::AlignVCenter,
                session.FiguresText());
    dc.setPen(kDimInk);
    dc.setFont(UiFont(11, false));
    dc.drawText(QRect(guide.left(), guide.bottom() + 22, 560, 15), Qt::AlignLeft | Qt::AlignVCenter,
                session.TargetHintText());
}

// The drill's keys in the order they come: grey not yet, amber being learnt, violet weak
// (stepped aside for now), green passing; under each, a bar filled to its own target; the
// focused key ringed, finals underlined as everywhere a jamo stands alone.
void DrawStrip(QPainter& dc, const CKeySession& session) {
    const std::vector<StripKey> strip = ProgressStrip(*session.Drill(), kStripKeys);
    if (strip.empty()) return;
    // A full strip of 32 keys gives 568 / 32 = 17 pixels each; a short one stops at 24 rather than
    // stretching. The division relies on the empty strip having returned above.
    const int nWidth = std::min(24, kStripArea.width() / int(strip.size()));
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(UiFont(12, true));
    for (size_t i = 0; i < strip.size(); ++i) {
        const StripKey& item = strip[i];
        const QRect rc(kStripArea.left() + int(i) * nWidth, kStripArea.top(), nWidth - 2,
                       kStripArea.height());
        const QColor fill = item.progress == KeyProgress::Passing    ? kRightKey
                            : item.progress == KeyProgress::Learning ? kLearningKey
                            : item.progress == KeyProgress::Weak     ? kWeakKey
                                                                     : kNotYetKey;
        dc.setPen(item.bFocus ? QPen(Qt::white, 2) : Qt::NoPen);
        dc.setBrush(fill);
        dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // Only keys being learnt or weak have a bar, as the others have no distance left to show.
        // At 17 pixels a key, rc is 15 wide and a key at half its target gets (15 - 6) * 0.5 = 4.5
        // pixels.
        if (item.progress != KeyProgress::NotYet && item.progress != KeyProgress::Passing) {
            const QRectF bar(rc.left() + 3, rc.bottom() - 2.5, (rc.width() - 6) * item.dNearTarget,
                             2);
            dc.fillRect(bar, kNearTarget);
        }
        // The ink follows the fill, so the letter stands out on each colour.
        dc.setPen(item.progress == KeyProgress::NotYet    ? kDimInk
                  : item.progress == KeyProgress::Passing ? QColor(Qt::white)
                                                          : QColor(Qt::black));
        // Moving only the top edge up by 2 lifts the centred letter by about one pixel, away from
        // the bar.
        DrawKeyText(dc, rc.adjusted(0, -2, 0, 0), Qt::AlignCenter, session.Layout(), item.key);
    }
    dc.restore();
}

void DrawBanner(QPainter& dc, const CKeySession& session) {
    const QString text = session.BannerText();
    if (text.isEmpty()) return;
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(UiFont(14, true));
    // The 24 pixels leave 12 at each end, as much as the corners' radius. The cap ends the banner
    // at 108 + 258 = 366, before the language buttons at 372.
    const int nWidth = std::min(kBannerArea.width(), dc.fontMetrics().horizontalAdvance(text) + 24);
    const QRect rc(kBannerArea.left(), kBannerArea.top() + 2, nWidth, kBannerArea.height() - 4);
    dc.setPen(Qt::NoPen);
    dc.setBrush(kBanner);
    dc.drawRoundedRect(QRectF(rc), 12, 12);
    dc.setPen(Qt::black);
    dc.drawText(rc, Qt::AlignCenter, text);
    dc.restore();
}

}  // namespace

void DrawKeyScreenTop(QPainter& dc, const CKeySession& session, int nHover, const QRect& clip) {
    if (clip.intersects(kTitleArea)) {
        dc.setPen(kInk);
        dc.setFont(UiFont(18, true));
        dc.drawText(kTitleArea, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("자리연습"));
    }
    DrawButtons(dc, session, nHover, clip);
    if (clip.intersects(kLineArea)) DrawLine(dc, session, clip);
    if (clip.intersects(kInfoArea)) DrawInfo(dc, session);
    // Must follow DrawInfo, whose area holds the strip, and needs the check because DrawStrip
    // dereferences the drill.
    if (clip.intersects(kStripArea) && session.Drill()) DrawStrip(dc, session);
    if (clip.intersects(kBannerArea)) DrawBanner(dc, session);
}
