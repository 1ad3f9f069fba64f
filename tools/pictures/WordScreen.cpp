// The word practice screen: a starfield, a large glowing white band for the word, the next
// words and the typing field (and for the chooser and the summary), and an instrument panel
// with four figure windows and two buttons, as on the short practice screen.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "words/WordLayout.h"

namespace {

constexpr QRect kHome = kWordLayout.rcHome;
constexpr QRect kSelect = kWordLayout.rcSelect;

struct Figure {
    QPoint at;   ///< where the screen writes it
    int nBytes;  ///< its widest text, at 8 pixels a byte
    const char* caption;
};

const Figure kFigures[] = {
    {kWordLayout.ptAverage, 4, "타수"},
    {kAccuracyAt, 4, "정확도"},
    {kProgressAt, 7, "낱말"},
    {kLastSpeedAt, 4, "이번 낱말"},
};

void DrawBand(QImage& canvas) {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRoundedRect(QRectF(kWordBand), 16, 16);
    DrawGlow(p, band, QColor(140, 255, 200, 255), 20, 1);
    DrawGlow(p, band, QColor(255, 255, 255, 255), 9, 2);
    p.fillPath(band, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(205, 225, 215));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kWordLayout.rcField.adjusted(-2, -2, 2, 1));
}

void DrawPanel(QPainter& p) {
    DrawPlate(p, QRectF(kWordPanel), 14);
    DrawCaption(p, QRectF(204, 261, 92, 14), QStringLiteral("NRGS v1.04"), QColor(255, 176, 30),
                11);
    const QColor caption(225, 235, 250);
    for (const Figure& f : kFigures) {
        const QRect cell(f.at.x() - 1, f.at.y() - 1, 8 * f.nBytes + 2, 18);
        DrawWindow(p, cell.adjusted(-3, -2, 3, 2));
        DrawCaption(p, QRectF(cell.center().x() - 40, cell.bottom() + 8, 80, 14),
                    QString::fromUtf8(f.caption), caption);
    }
    DrawButtonColumn(p, kHome, kSelect);
}

QImage Background() {
    QImage canvas =
        NightSky(kScreenSize, {.seed = 180, .stars = 650, .band = 0.5, .bandAngle = -0.3});
    DrawBand(canvas);
    QPainter p(&canvas);
    DrawScreenHeader(p, "낱말연습", "Word Practice", QColor(60, 230, 160, 180),
                     QColor(150, 220, 190));
    DrawPanel(p);
    return canvas;
}

}  // namespace

QList<Picture> WordScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(170, 255, 215), QColor(40, 200, 140, 60), QColor(140, 255, 200)});
    return ScreenWithButtons(Background(), labels, kWordLayout.nScreenPicture, kSelect,
                             kWordLayout.nSelectPicture, kHome, kWordLayout.nHomePicture,
                             "낱말선택");
}
