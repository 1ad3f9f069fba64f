// The short practice screen: a starfield, a glowing white band for the sentence and the
// typing field, and an instrument panel with four gauges and two buttons.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "short/ShortLayout.h"

namespace {

constexpr QRect kHome = kShortLayout.rcHome;
constexpr QRect kSelect = kShortLayout.rcSelect;

// Where the screen writes each figure: up to four digits of 8 x 16 pixels.
QRect FigureCell(int x, int y) { return QRect(x - 1, y - 1, 34, 18); }

void DrawHeader(QPainter& p) {
    DrawScreenHeader(p, "단문연습", "Short Sentence Practice", QColor(90, 180, 255, 180),
                     QColor(150, 180, 220));
}

// A beam of white light across the screen; plain white where text and field lie.
void DrawBand(QImage& canvas) {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRoundedRect(QRectF(30, 66, 540, 80), 16, 16);
    DrawGlow(p, band, QColor(120, 180, 255, 255), 22, 1);
    DrawGlow(p, band, QColor(255, 255, 255, 255), 10, 2);
    p.fillPath(band, Qt::white);
    // A faint frame shows where to type, outside the field itself.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(205, 215, 232));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kShortLayout.rcField.adjusted(-2, -2, 2, 1));
}

void DrawPanel(QPainter& p) {
    DrawPlate(p, QRectF(14, 256, 572, 116), 14);
    DrawCaption(p, QRectF(204, 261, 92, 14), QStringLiteral("NRGS v1.04"), QColor(255, 176, 30),
                11);
    DrawDial(p, QPointF(119, 318), 46);
    DrawDial(p, QPointF(386, 310), 46);
    // The middle console holding the average and the error count.
    QPainterPath console;
    console.addRoundedRect(QRectF(172, 283, 162, 75), 8, 8);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(console, QColor(8, 10, 16, 200));
    p.setPen(QPen(QColor(90, 105, 135), 1));
    p.drawPath(console);
    DrawWindow(p, FigureCell(103, 311).adjusted(-3, -2, 3, 2));
    DrawWindow(p, FigureCell(370, 303).adjusted(-3, -2, 3, 2));
    DrawWindow(p, FigureCell(226, 297).adjusted(-3, -2, 3, 2));
    DrawWindow(p, FigureCell(260, 331).adjusted(-3, -2, 3, 2));
    const QColor caption(225, 235, 250);
    DrawCaption(p, QRectF(90, 336, 58, 14), QString::fromUtf8("최고타수"), caption);
    DrawCaption(p, QRectF(357, 328, 58, 14), QString::fromUtf8("현재타수"), caption);
    DrawCaption(p, QRectF(268, 298, 58, 16), QString::fromUtf8("평균타수"), caption);
    DrawCaption(p, QRectF(204, 332, 50, 16), QString::fromUtf8("오타수"), caption);
    DrawButtonColumn(p, kHome, kSelect);
}

QImage Background() {
    QImage canvas =
        NightSky(kScreenSize, {.seed = 136, .stars = 650, .band = 0.55, .bandAngle = 0.25});
    DrawBand(canvas);
    QPainter p(&canvas);
    DrawHeader(p);
    DrawPanel(p);
    return canvas;
}

}  // namespace

QList<Picture> ShortScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(170, 220, 255), QColor(60, 130, 220, 60), QColor(140, 210, 255)});
    return ScreenWithButtons(Background(), labels, 136, kSelect, 137, kHome, 138);
}
