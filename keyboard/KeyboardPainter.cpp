#include "keyboard/KeyboardPainter.h"

#include <QImage>
#include <QPainter>
#include <map>
#include <string>

#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"
#include "keyboard/KeyboardGeometry.h"
#include "platform/Drawing.h"

namespace {

// The same finger has the same colour on both hands, but for the index fingers, which
// share the centre columns; none is the green or red of a flash.
const QColor kFingerColours[kFingerCount] = {
    QColor(240, 98, 146), QColor(255, 167, 38), QColor(255, 213, 79),
    QColor(77, 182, 172), QColor(79, 195, 247), QColor(255, 213, 79),
    QColor(255, 167, 38), QColor(240, 98, 146), QColor(176, 190, 197),
};
const QColor kCap(38, 46, 64);

// A cap: faintly in its finger's colour, or filled when lit or flashing.
void DrawCap(QPainter& dc, const QRect& rc, const QColor& zone, const QColor* pFill) {
    dc.setPen(pFill ? QPen(Qt::white, 2) : QPen(zone.darker(160), 1));
    QColor face = kCap;
    if (pFill)
        face = *pFill;
    else
        face.setRgb((kCap.red() * 3 + zone.red()) / 4, (kCap.green() * 3 + zone.green()) / 4,
                    (kCap.blue() * 3 + zone.blue()) / 4);
    dc.setBrush(face);
    dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// Korean fonts give U+005C the shape of ₩: an English backslash is drawn as a stroke, in
// the box a slash would take.
void DrawBackslash(QPainter& dc, const QRect& rc, int nFlags) {
    const QRect box = dc.boundingRect(rc, nFlags, QStringLiteral("/"));
    const QFontMetrics metrics(dc.font());
    const double dTop = box.top() + metrics.ascent() - metrics.capHeight() - 1;
    const double dBottom = box.top() + metrics.ascent() + 1;
    const double dSlant = (dBottom - dTop) * 0.45;
    const double dMid = box.center().x() + 0.5;
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setPen(QPen(dc.pen().color(), std::max(1.5, metrics.height() / 11.0), Qt::SolidLine,
                   Qt::RoundCap));
    dc.drawLine(QPointF(dMid - dSlant / 2, dTop), QPointF(dMid + dSlant / 2, dBottom));
    dc.restore();
}

// The legend without Shift large at the bottom; the one with Shift small above it when it
// differs (not merely the capital letter); the Latin letter at the top right in Hangul.
void DrawLegends(QPainter& dc, const QRect& rc, const CKeyLayout& layout, char plain, bool bLit) {
    const char shifted = KeyAt(PlaceOf(plain)->nRow, PlaceOf(plain)->nColumn, true);
    const QString& main = layout.Legend(plain);
    const QString& upper = layout.Legend(shifted);
    const bool bCapital = upper == main.toUpper();
    const auto inkOf = [&](char key, const QColor& ink) {
        return bLit ? QColor(Qt::black) : layout.IsFinal(key) ? kFinalInk : ink;
    };
    dc.setPen(inkOf(plain, kInk));
    dc.setFont(UiFont(17, true));
    // The home keys' legends stand a little higher, over their bumps.
    const int nLift = plain == 'f' || plain == 'j' ? 5 : 3;
    DrawKeyText(dc, rc.adjusted(4, 10, -3, -nLift), Qt::AlignLeft | Qt::AlignBottom, layout,
                bCapital ? shifted : plain);
    dc.setFont(UiFont(11, false));
    if (!bCapital && upper != main) {
        dc.setPen(inkOf(shifted, kDimInk));
        DrawKeyText(dc, rc.adjusted(4, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop, layout, shifted);
    }
    dc.setPen(bLit ? Qt::black : kDimInk);
    if (layout.IsHangul())
        dc.drawText(rc.adjusted(3, 1, -4, 0), Qt::AlignRight | Qt::AlignTop,
                    QString(QChar(plain)).toUpper());
}

// The home keys of the index fingers have a bump the fingers find them by.
void DrawHomeMark(QPainter& dc, const QRect& rc, bool bLit) {
    dc.setPen(Qt::NoPen);
    dc.setBrush(bLit ? QColor(Qt::black) : kInk);
    dc.drawRoundedRect(QRectF(rc.left() + 5, rc.bottom() - 4, 12, 2.5), 1.2, 1.2);
}

void DrawCharKey(QPainter& dc, const CKeyLayout& layout, const KeyboardLook& look, char plain) {
    const QRect rc = KeyRect(plain);
    const QColor zone = FingerColour(FingerOf(plain));
    const bool bNext = look.next && PlainKey(look.next) == plain;
    const bool bFlash = look.flash && PlainKey(look.flash) == plain;
    const QColor flash = look.bFlashRight ? kRightKey : kWrongKey;
    DrawCap(dc, rc, zone, bFlash ? &flash : bNext ? &zone : nullptr);
    if (look.spot && PlainKey(look.spot) == plain) {
        dc.setPen(QPen(kButtonOn, 3));
        dc.setBrush(Qt::NoBrush);
        dc.drawRoundedRect(QRectF(rc).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
    if (plain == ' ') return;
    DrawLegends(dc, rc, layout, plain, bNext && !bFlash);
    if (plain == 'f' || plain == 'j') DrawHomeMark(dc, rc, bNext && !bFlash);
}

void DrawShift(QPainter& dc, const KeyboardLook& look, bool bLeft) {
    const QRect rc = ShiftRect(bLeft);
    // The Shift key a shifted key needs is on the other hand, struck by its little finger.
    const bool bLit =
        look.next && NeedsShift(look.next) && IsLeftHand(FingerOf(look.next)) != bLeft;
    const QColor zone = FingerColour(bLeft ? Finger::LeftPinky : Finger::RightPinky);
    DrawCap(dc, rc, zone, bLit ? &zone : nullptr);
    dc.setPen(bLit ? Qt::black : kDimInk);
    dc.setFont(UiFont(11, bLit));
    dc.drawText(rc.adjusted(5, 0, -4, -4), Qt::AlignLeft | Qt::AlignBottom,
                QStringLiteral("Shift"));
}

// A key that types nothing in the drill: dark, its label small at the bottom left.
void DrawOtherKey(QPainter& dc, const QRect& rc, const QString& label) {
    dc.setPen(QPen(kOtherCap.lighter(150), 1));
    dc.setBrush(kOtherCap);
    dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    dc.setPen(kDimInk);
    dc.setFont(UiFont(11, false));
    dc.drawText(rc.adjusted(5, 0, -4, -4), Qt::AlignLeft | Qt::AlignBottom, label);
}

void DrawOtherKeys(QPainter& dc, const QRect& clip) {
    for (const OtherKey& key : OtherKeys()) {
        if (key.rc.intersects(clip)) DrawOtherKey(dc, key.rc, QString::fromUtf8(key.pLabel));
    }
}

void DrawKeys(QPainter& dc, const CKeyLayout& layout, const KeyboardLook& look, const QRect& clip) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    for (int nRow = 0; nRow < kKeyRows; ++nRow) {
        for (const char* p = RowKeys(nRow); *p; ++p) {
            if (KeyRect(*p).intersects(clip)) DrawCharKey(dc, layout, look, *p);
        }
    }
    for (const bool bLeft : {true, false}) {
        if (ShiftRect(bLeft).intersects(clip)) DrawShift(dc, look, bLeft);
    }
    DrawOtherKeys(dc, clip);
    dc.restore();
}

// A heat map's key: the legend at the top (the Latin letter beside it in Hangul), the
// figure under it; a key without figures keeps a plain cap and dim legends.
void DrawHeatKey(QPainter& dc, const CKeyLayout& layout, char plain,
                 const std::optional<KeyHeat>& heat) {
    const QRect rc = KeyRect(plain);
    if (heat) {
        dc.setPen(QPen(heat->fill.darker(170), 1));
        dc.setBrush(heat->fill);
        dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        dc.setPen(QColor(12, 14, 20));
    } else {
        DrawOtherKey(dc, rc, QString());  // leaves the pen dim for the legends
    }
    if (plain == ' ') {
        dc.setFont(UiFont(11, false));
        dc.drawText(rc.adjusted(8, 2, -8, -2), Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromUtf8("띄어쓰기"));
    } else {
        dc.setFont(UiFont(15, true));
        DrawKeyText(dc, rc.adjusted(4, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop, layout, plain);
        if (layout.IsJamo(plain)) {
            dc.setFont(UiFont(10, false));
            dc.drawText(rc.adjusted(3, 2, -4, 0), Qt::AlignRight | Qt::AlignTop,
                        QString(QChar(plain)).toUpper());
        }
    }
    if (!heat) return;
    dc.setFont(UiFont(12, true));
    dc.drawText(rc.adjusted(2, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom, heat->strFigure);
}

}  // namespace

void DrawKeyText(QPainter& dc, const QRect& rc, int nFlags, const CKeyLayout& layout, char key) {
    const QString& legend = layout.Legend(key);
    if (legend == QStringLiteral("\\")) {
        if (layout.IsHangul())
            dc.drawText(rc, nFlags, QString::fromUtf8("₩"));
        else
            DrawBackslash(dc, rc, nFlags);
        return;
    }
    dc.drawText(rc, nFlags, legend);
    if (!layout.IsFinal(key)) return;
    // A final consonant sits at the bottom of its syllable: a bar under it says so.
    const QRect box = dc.boundingRect(rc, nFlags, legend);
    const QFontMetrics metrics(dc.font());
    const int nBase = box.top() + metrics.ascent() + std::max(2, metrics.descent() / 2);
    const int nThick = std::max(2, metrics.height() / 12);
    dc.fillRect(QRect(box.left() + 1, nBase, box.width() - 2, nThick), dc.pen().color());
}

QColor FingerColour(Finger finger) { return kFingerColours[static_cast<int>(finger)]; }

QRect KeyArea(char key) {
    QRect rc = KeyRect(PlainKey(key));
    if (NeedsShift(key)) rc |= ShiftRect(true) | ShiftRect(false);
    return rc;
}

// The whole keyboard with nothing lit, drawn once a layout: a paint copies what it needs.
const QImage& PlainKeyboard(const CKeyLayout& layout) {
    static std::map<std::string, QImage> pictures;
    QImage& picture = pictures[layout.Id()];
    if (picture.isNull()) {
        picture = QImage(kKeyboardArea.size(), QImage::Format_RGB32);
        picture.fill(kScreenBackground);
        QPainter dc(&picture);
        dc.translate(-kKeyboardArea.topLeft());
        DrawKeys(dc, layout, KeyboardLook{}, kKeyboardArea);
    }
    return picture;
}

void DrawKeyboard(QPainter& dc, const CKeyLayout& layout, const KeyboardLook& look,
                  const QRect& clip) {
    const QRect area = clip & kKeyboardArea;
    if (area.isEmpty()) return;
    dc.drawImage(area, PlainKeyboard(layout), area.translated(-kKeyboardArea.topLeft()));
    // Only the lit and flashing keys differ from the plain picture.
    QRect changed;
    if (look.next) changed |= KeyArea(look.next);
    if (look.flash) changed |= KeyRect(PlainKey(look.flash));
    if (look.spot) changed |= KeyRect(PlainKey(look.spot));
    if (changed.intersects(area)) DrawKeys(dc, layout, look, changed & area);
}

void DrawHeatKeyboard(QPainter& dc, const CKeyLayout& layout, const KeyHeatOf& heatOf) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    for (int nRow = 0; nRow < kKeyRows; ++nRow) {
        for (const char* p = RowKeys(nRow); *p; ++p) DrawHeatKey(dc, layout, *p, heatOf(*p));
    }
    for (const bool bLeft : {true, false})
        DrawOtherKey(dc, ShiftRect(bLeft), QStringLiteral("Shift"));
    DrawOtherKeys(dc, kKeyboardArea);
    dc.restore();
}
