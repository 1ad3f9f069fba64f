// The start screen: a night sky, the stone title, the seal, the menu labels and a
// softly lit keyboard; and the highlight pictures drawn over the labels.
#include <QPainter>
#include <cmath>

#include "Canvas.h"
#include "Effects.h"
#include "Keyboard.h"
#include "Noise.h"
#include "Pictures.h"
#include "Sky.h"
#include "start/StartLayout.h"

namespace {

// One menu entry: the id of its highlight picture, its rectangle in screen coordinates, and its
// label in UTF-8.
struct MenuItem {
    int highlightId;
    QRect rc;
    const char* label;
};

// This table drives both the labels on the plain screen and the highlights cut for them, so a new
// row adds one of each.
const MenuItem kItems[] = {
    {131, kShortButton, "단문연습"},       {132, kLongButton, "장문연습"},
    {133, kSetupButton, "환경설정"},       {134, kGameButton, "게임"},
    {135, kAboutButton, "나래글판은 ..."}, {160, kRecordsButton, "기록"},
    {183, kWordsButton, "낱말연습"},       {193, kExamButton, "검정"},
};

// t must stay within 0..1, as it is not clamped here and fromRgbF accepts only that range. The
// result is opaque whatever the alpha of a and b.
QColor Mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The letters' faces: a speckled stone texture lit from the top left over a soft bevel.
void PaintStoneFaces(QImage& canvas, const QPainterPath& letters) {
    // The mask's alpha tells how much of each pixel the letters cover, which later keeps their
    // edges smooth.
    QImage mask = NewLayer(canvas.size());
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.fillPath(letters, Qt::white);
    }
    // Blurring turns the hard edge of the mask into a slope. Read as a height map, it is flat deep
    // inside a stroke and falls away near the rim, which gives the bevel.
    const QImage height = Blur(mask, 4.5);
    const ValueNoise stone(1301), grain(1302);
    // The box stays one pixel inside the canvas because the slope below reads the neighbours on
    // all four sides.
    const QRect box = letters.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2) &
                      canvas.rect().adjusted(1, 1, -1, -1);
    // The direction towards the light: negative x and y point left and up.
    const double lx = -0.62, ly = -0.78;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const double a = qAlpha(mask.pixel(x, y)) / 255.0;
            if (a <= 0) continue;
            auto h = [&](int px, int py) { return qAlpha(height.pixel(px, py)) / 255.0; };
            // The slope is the difference between opposite neighbours. On a left edge the height
            // rises to the right, so nx is negative, and times the negative lx it brightens: a
            // rise of 0.1 gives nx = -0.32, lambert 0.2 and about 0.25 more light.
            const double nx = -(h(x + 1, y) - h(x - 1, y)) * 3.2,
                         ny = -(h(x, y + 1) - h(x, y - 1)) * 3.2;
            const double lambert = nx * lx + ny * ly;
            const double t = stone.Fbm(x / 16.0, y / 16.0, 5);
            const double speck = grain.At(x * 0.8, y * 0.8);
            // Noise of 0.25 or less gives the dark stone and about 0.78 or more the pale one.
            QColor c = Mix(QColor(118, 108, 96), QColor(236, 228, 212),
                           std::clamp((t - 0.25) * 1.9, 0.0, 1.0));
            // Grain above 0.88 becomes a dark pit: at 0.9 it adds 0.088 but loses 0.25.
            double light =
                0.92 + 1.25 * lambert + (speck - 0.5) * 0.22 - (speck > 0.88 ? 0.25 : 0.0);
            light += 0.18 * (1.0 - double(y - box.top()) / box.height());  // lit from above
            // Only slopes facing the light shine, and squaring keeps the shine to the steepest.
            // Blue gets a little less of it, so highlights look warm.
            const double shine = std::pow(std::max(0.0, lambert), 2.0) * 1.6;
            const double r = std::min(1.0, c.redF() * light + shine),
                         g = std::min(1.0, c.greenF() * light + shine),
                         b = std::min(1.0, c.blueF() * light + shine * 0.9);
            const QRgb under = row[x];
            // Mixes by coverage, so an edge pixel with a = 0.5 is half stone and half what lay
            // there. The lower clamp matters on slopes turned far from the light, where light can
            // fall below zero.
            auto blend = [&](double top, int bottom) {
                return int(std::clamp(top, 0.0, 1.0) * 255 * a + bottom * (1 - a));
            };
            row[x] = qRgb(blend(r, qRed(under)), blend(g, qGreen(under)), blend(b, qBlue(under)));
        }
    }
}

// The product name in large three-dimensional stone letters.
void DrawTitle(QImage& canvas, QPainterPath letters) {
    // Works from back to front: glow, cast shadow, the sides of the letters, then their faces,
    // each covering part of the one before.
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlow(p, letters, QColor(255, 170, 90, 70), 18);
    DrawShadow(p, letters, QPointF(11, 13), 7, QColor(0, 0, 0, 230));
    const int depth = 9;
    // Slices run from the deepest to the nearest so that nearer ones cover deeper ones. Slice 9 is
    // shifted by (4.95, 7.65) and darkest; slice 1 by (0.55, 0.85) and close to the light brown.
    for (int i = depth; i >= 1; --i) {
        const double t = double(i) / depth;
        p.fillPath(letters.translated(0.55 * i, 0.85 * i),
                   Mix(QColor(92, 80, 66), QColor(28, 24, 22), t));
    }
    // The painter has to finish first, because the faces are written straight into the image's
    // rows.
    p.end();
    PaintStoneFaces(canvas, letters);
}

void DrawSubtitle(QPainter& p, const QRectF& titleInk) {
    const QFont font = PictureFont(family::kSquare, 14, QFont::Bold);
    const char* words[] = {"Typing", "Practice", "Program"};
    const QFontMetricsF fm(font);
    double y = titleInk.bottom() - 2 * 17;
    for (const char* word : words) {
        const QString text = QString::fromLatin1(word);
        // Taking off each word's own width lines up the right ends 12 pixels left of the title.
        const QPainterPath path =
            TextAt(font, text, QPointF(titleInk.left() - 12 - fm.horizontalAdvance(text), y));
        DrawGlow(p, path, QColor(255, 120, 20, 150), 4);
        p.fillPath(path, QColor(255, 160, 50));
        y += 17;
    }
}

// The keyboard is a button to key-position practice; its highlight lights it up.
constexpr int kKeysHighlightId = 152;
constexpr int kGameHighlightId = 171;  // the game's label lit, in place of the note of 134

// The seed and the positions are fixed, so a lit and an unlit call differ only in the flag given
// to the keyboard. KeysHighlight relies on this when it blends the two.
QImage Background(bool bLitKeyboard) {
    QImage canvas =
        NightSky(kScreenSize, {.seed = 130, .stars = 900, .band = 0.75, .bandAngle = -0.42});
    const QFont titleFont = PictureFont(family::kSquare, 96, QFont::Bold);
    QPainterPath title =
        CenteredText(titleFont, QString::fromUtf8("나래글판"), QRectF(196, 22, 372, 96));
    QPainterPathStroker thicken;
    thicken.setWidth(5);
    thicken.setJoinStyle(Qt::RoundJoin);
    // A 5-pixel outline joined to the letters makes them 2.5 pixels fatter on each side;
    // simplified() then merges the overlapping contours into one shape.
    title = title.united(thicken.createStroke(title)).simplified();
    DrawTitle(canvas, title);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // The bounds are taken after thickening, so the subtitle keeps its distance from the letters
    // as drawn.
    DrawSubtitle(p, title.boundingRect());
    QPainterPath sealShape;
    sealShape.addRoundedRect(QRectF(25, 21, 56, 56), 5, 5);
    DrawGlow(p, sealShape, QColor(255, 60, 40, 110), 10);
    p.drawImage(QPointF(22, 18), SealStamp(62));
    DrawKeyboard(p, 600, 270, 470, bLitKeyboard);
    return canvas;
}

// A menu label floating over its own mirrored reflection.
void DrawLabel(QPainter& p, const QRect& rc, const QString& text, bool bLit) {
    const QFont font = PictureFont(family::kSquare, 21, QFont::Bold);
    const QRectF textBox(rc.left(), rc.top() + 3, rc.width(), 22);
    const QPainterPath path = CenteredText(font, text, textBox);
    // The mirror line lies just under the lowest ink of this very text, so the gap to the
    // reflection does not depend on the letters.
    const double mirrorY = path.boundingRect().bottom() + 1.5;
    const QColor ink = bLit ? QColor(120, 255, 205) : QColor(255, 255, 255);
    p.save();
    p.setClipRect(rc);
    p.setRenderHint(QPainter::Antialiasing);
    if (bLit) {
        DrawGlow(p, path, QColor(40, 255, 170, 200), 7, 2);
    } else {
        DrawShadow(p, path, QPointF(1, 1.5), 2.5, QColor(0, 0, 0, 220));
    }
    // QRect's bottom() is the last row inside, so adding 1 gives the true lower edge and the
    // reflection gets all the height that remains.
    DrawReflection(p, path, mirrorY, ink, rc.bottom() + 1 - mirrorY, bLit ? 0.45 : 0.3);
    p.fillPath(path, ink);
    p.restore();
}

// The game item's highlight: a yellow note promising the game for the next version.
void DrawNote(QPainter& p, const QRect& rc) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The margin is wider at the bottom to leave room for the shadow, which falls 2 pixels down.
    const QRectF note = QRectF(rc).adjusted(2, 2, -2, -3);
    QPainterPath shape;
    shape.addRoundedRect(note, 2.5, 2.5);
    DrawShadow(p, shape, QPointF(1, 2), 2.5, QColor(0, 0, 0, 200));
    QLinearGradient paper(note.topLeft(), note.bottomRight());
    paper.setColorAt(0, QColor(255, 246, 150));
    paper.setColorAt(1, QColor(250, 214, 70));
    p.fillPath(shape, paper);
    // A strip of tape at the top.
    p.fillRect(QRectF(note.center().x() - 11, note.top() - 2, 22, 6), QColor(255, 255, 255, 120));
    p.setPen(QColor(20, 20, 20));
    QFont font = PictureFont(family::kGothic, 12, QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.drawText(QRectF(note.left(), note.top() + 4, note.width(), 16), Qt::AlignCenter,
               QString::fromUtf8("다음버전을"));
    p.drawText(QRectF(note.left(), note.top() + 19, note.width(), 16), Qt::AlignCenter,
               QString::fromUtf8("기대하세요"));
    p.restore();
}

// The key-position practice label on a dark plate over the middle of the keyboard.
void DrawKeysLabel(QPainter& p, const QRect& rc) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = PictureFont(family::kSquare, 26, QFont::Bold);
    const QPainterPath path = CenteredText(font, QString::fromUtf8("자리연습"),
                                           QRectF(rc.left(), rc.top() + 34, rc.width(), 30));
    QPainterPath plate;
    plate.addRoundedRect(path.boundingRect().adjusted(-18, -10, 18, 10), 10, 10);
    DrawShadow(p, plate, QPointF(0, 2), 6, QColor(0, 0, 0, 200));
    p.fillPath(plate, QColor(8, 14, 30, 215));
    p.setPen(QPen(QColor(120, 255, 205, 180), 1.2));
    p.drawPath(plate);
    DrawGlow(p, path, QColor(40, 255, 170, 200), 7, 2);
    p.fillPath(path, QColor(120, 255, 205));
    p.restore();
}

// The lit keyboard fades into the plain one towards the button's sides, so that no seam
// shows where the highlight ends.
QImage KeysHighlight(const QImage& plainBackground) {
    const QImage glow = Background(true).copy(kKeysButton);
    QImage lit = plainBackground.copy(kKeysButton);
    const double fade = 70;
    for (int y = 0; y < lit.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(lit.scanLine(y));
        const QRgb* over = reinterpret_cast<const QRgb*>(glow.constScanLine(y));
        for (int x = 0; x < lit.width(); ++x) {
            // The weight depends on the nearer side: 0 in the outermost column, 0.5 at 35 pixels
            // in, and 1 from 70 pixels on.
            const double t = std::clamp(std::min(x, lit.width() - 1 - x) / fade, 0.0, 1.0);
            auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
            row[x] = qRgb(mix(qRed(row[x]), qRed(over[x])), mix(qGreen(row[x]), qGreen(over[x])),
                          mix(qBlue(row[x]), qBlue(over[x])));
        }
    }
    QPainter p(&lit);
    // Shifts the origin so that screen coordinates fall on the cut-out. The label is drawn after
    // the blend and so is not faded by it.
    p.translate(-kKeysButton.topLeft());
    DrawKeysLabel(p, kKeysButton);
    return lit;
}

}  // namespace

// Returns the whole screen first, then the highlights in table order, then the keyboard and the
// lit game label. Each highlight has exactly the size of its button's rectangle.
QList<Picture> StartScreenPictures() {
    const QImage background = Background(false);
    // Labels go on a separate copy. The highlights are cut from the background without labels;
    // otherwise a lit label would lie over the plain one and its reflection.
    QImage screen = background.copy();
    {
        QPainter p(&screen);
        for (const MenuItem& item : kItems)
            DrawLabel(p, item.rc, QString::fromUtf8(item.label), false);
    }
    QList<Picture> pictures{{130, screen}};
    for (const MenuItem& item : kItems) {
        QImage lit = background.copy(item.rc);
        QPainter p(&lit);
        p.translate(-item.rc.topLeft());
        // Here the game's entry gets the note; its lit label is made separately below.
        if (item.highlightId == 134) {
            DrawNote(p, item.rc);
        } else {
            DrawLabel(p, item.rc, QString::fromUtf8(item.label), true);
        }
        // Ends painting before the image is handed to the list.
        p.end();
        pictures.append({item.highlightId, lit});
    }
    pictures.append({kKeysHighlightId, KeysHighlight(background)});
    // A second picture for the same button, cut from the same clean background, so either one can
    // be drawn in that place.
    QImage game = background.copy(kGameButton);
    QPainter p(&game);
    p.translate(-kGameButton.topLeft());
    DrawLabel(p, kGameButton, QString::fromUtf8("게임"), true);
    p.end();
    pictures.append({kGameHighlightId, game});
    return pictures;
}
