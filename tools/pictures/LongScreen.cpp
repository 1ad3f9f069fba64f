// The long practice screen: a starfield with lens flares, three white bands for the
// lines, the average speed in a white oval, and two orange buttons.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Pictures.h"
#include "Sky.h"
#include "long/LongLayout.h"

namespace {

constexpr QRect kSelect = kLongLayout.rcSelect;
constexpr QRect kHome = kLongLayout.rcHome;

void DrawHeader(QPainter& p) {
    DrawScreenHeader(p, "장문연습", "Long Text Practice", QColor(255, 170, 60, 170),
                     QColor(220, 190, 150));
}

}  // namespace

// Three white bands, one per line: the line, its typing field and its error marks.
void DrawRowBands(QPainter& p, const QColor& glow) {
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < kLongRows; ++r) {
        // Each band reaches down to its row's error marks (y 113 + 80 r to 117 + 80 r).
        const QRectF band(64, 59 + 79 * r, 471, 59 + r);
        QPainterPath shape;
        shape.addRoundedRect(band, 7, 7);
        DrawGlow(p, shape, glow, 12, 1);
        DrawGlow(p, shape, QColor(255, 255, 255, 230), 5, 1);
        p.fillPath(shape, Qt::white);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(214, 220, 232));
        p.setBrush(Qt::NoBrush);
        p.drawRect(kLongLayout.rcField.adjusted(-2, -2, 0, 1).translated(0, kLongRowHeight * r));
        p.restore();
    }
}

namespace {

void DrawAverage(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath oval;
    oval.addEllipse(QPointF(274, 338), 35, 19);
    DrawGlow(p, oval, QColor(120, 190, 255, 220), 8, 1);
    p.fillPath(oval, Qt::white);
    const QPainterPath label = CenteredText(
        PictureFont(family::kSquare, 22), QString::fromUtf8("평균타수"), QRectF(134, 326, 96, 24));
    DrawGlow(p, label, QColor(200, 230, 255, 150), 4, 1);
    DrawShadow(p, label, QPointF(1, 1.5), 1.5, QColor(0, 10, 40, 255));
    QLinearGradient blue(0, 327, 0, 349);
    blue.setColorAt(0, QColor(185, 228, 255));
    blue.setColorAt(0.5, QColor(90, 170, 255));
    blue.setColorAt(1, QColor(50, 120, 250));
    p.fillPath(label, blue);
}

void DrawButtonLabel(QPainter& p, const QRect& rc, const char* text, bool bLit) {
    p.save();
    p.setClipRect(rc);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path =
        CenteredText(PictureFont(family::kSquare, 17), QString::fromUtf8(text), QRectF(rc));
    if (bLit) {
        // A soft-edged pill of yellow light that ends inside the button's rectangle.
        QPainterPath halo, pill;
        halo.addRoundedRect(QRectF(rc).adjusted(4, 4, -4, -4), 12, 12);
        pill.addRoundedRect(QRectF(rc).adjusted(5, 5, -5, -5), 11, 11);
        DrawGlow(p, halo, QColor(255, 200, 40), 4, 2);
        QRadialGradient light(QRectF(rc).center() - QPointF(0, 4), rc.width() * 0.55);
        light.setColorAt(0, QColor(255, 252, 190));
        light.setColorAt(1, QColor(255, 206, 50));
        p.fillPath(pill, light);
        p.fillPath(path, QColor(15, 12, 5));
    } else {
        DrawShadow(p, path, QPointF(1, 1.5), 2, QColor(0, 0, 0, 230));
        QLinearGradient orange(0, rc.top() + 8, 0, rc.bottom() - 8);
        orange.setColorAt(0, QColor(255, 196, 80));
        orange.setColorAt(1, QColor(255, 128, 20));
        p.fillPath(path, orange);
    }
    p.restore();
}

QImage Background() {
    QImage canvas = NightSky(kScreenSize, {.seed = 139,
                                           .stars = 600,
                                           .band = 0.45,
                                           .bandAngle = -0.6,
                                           .cloudA = QColor(120, 40, 60)});
    QPainter p(&canvas);
    DrawLensFlare(p, QPointF(540, 26), QPointF(300, 190), QColor(255, 210, 120), 1.0);
    DrawLensFlare(p, QPointF(38, 298), QPointF(140, 250), QColor(255, 80, 60), 0.6);
    DrawHeader(p);
    DrawRowBands(p, QColor(255, 225, 170, 200));
    DrawAverage(p);
    return canvas;
}

}  // namespace

QList<Picture> LongScreenPictures() {
    const QImage background = Background();
    return ScreenWithButtons(background, DrawButtonLabel, 139, kSelect, 140, kHome, 141);
}
