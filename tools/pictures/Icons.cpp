// The seal stamp (also drawn on the start screen), the loudspeaker and the two flags.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Noise.h"
#include "Pictures.h"

namespace {

constexpr int kSupersample = 8;

// Draws at eight times the size, in the icon's own pixel units, and scales down.
QImage Render(int size, const std::function<void(QPainter&)>& draw) {
    QImage big = NewLayer(QSize(size, size) * kSupersample);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kSupersample, kSupersample);
        draw(p);
    }
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Worn patches where the ink did not take, as a seal pressed by hand leaves them.
void WearInk(QImage& img, uint32_t seed) {
    const ValueNoise noise(seed);
    const double scale = img.width() / 9.0;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double n = noise.Fbm(x / scale, y / scale, 4);
            const double thin = n > 0.68 ? std::min(0.6, (n - 0.68) * 3.0) : 0.0;
            const QRgb c = row[x];
            const int a = qAlpha(c);
            // Thin ink shows lighter: blend towards a pale red, keeping the coverage.
            row[x] = qRgba(int(qRed(c) + (a * 250 / 255 - qRed(c)) * thin),
                           int(qGreen(c) + (a * 150 / 255 - qGreen(c)) * thin),
                           int(qBlue(c) + (a * 150 / 255 - qBlue(c)) * thin), a);
        }
    }
}

void DrawSeal(QPainter& p, double s, bool bFull) {
    const QRectF square(s * 0.05, s * 0.05, s * 0.9, s * 0.9);
    QPainterPath block;
    block.addRoundedRect(square, s * 0.08, s * 0.08);
    QLinearGradient ink(square.topLeft(), square.bottomRight());
    ink.setColorAt(0, QColor(214, 36, 40));
    ink.setColorAt(1, QColor(170, 18, 26));
    p.fillPath(block, ink);
    const QColor paper(255, 238, 220);
    p.setPen(QPen(paper, s * (bFull ? 0.035 : 0.06)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(square.adjusted(s * 0.07, s * 0.07, -s * 0.07, -s * 0.07), s * 0.04,
                      s * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    if (!bFull) {
        p.drawPath(CenteredText(PictureFont(family::kGothic, s * 0.62, QFont::Bold),
                                QString::fromUtf8("나"), square.adjusted(0, 0, 0, -s * 0.03)));
        return;
    }
    const QFont font = PictureFont(family::kMyeongjo, s * 0.34, QFont::Bold);
    const char* syllables[] = {"나", "래", "글", "판"};
    const double cell = s * 0.33, left = s * 0.5 - cell, top = s * 0.5 - cell;
    for (int i = 0; i < 4; ++i) {
        const QRectF box(left + (i % 2) * cell, top + (i / 2) * cell, cell, cell);
        p.drawPath(CenteredText(font, QString::fromUtf8(syllables[i]), box));
    }
}

void DrawSpeaker(QPainter& p, double s, int waves) {
    QLinearGradient metal(0, s * 0.3, 0, s * 0.7);
    metal.setColorAt(0, QColor(120, 130, 150));
    metal.setColorAt(1, QColor(40, 46, 60));
    p.setPen(QPen(QColor(20, 24, 32), s / 32.0));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.36, s * 0.18, s * 0.28), s * 0.03, s * 0.03);
    QPolygonF cone({QPointF(s * 0.26, s * 0.36), QPointF(s * 0.5, s * 0.14),
                    QPointF(s * 0.5, s * 0.86), QPointF(s * 0.26, s * 0.64)});
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < waves; ++i) {
        const double r = s * (0.16 + 0.13 * i);
        p.setPen(QPen(QColor(30, 120, 230), s * (waves > 2 ? 0.065 : 0.09), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawArc(QRectF(s * 0.5 - r, s * 0.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// The Korean national flag, 3:2, drawn in a frame 72 x 48 units.
void DrawTaegeukgi(QPainter& p, const QRectF& frame) {
    p.save();
    p.translate(frame.center());
    p.scale(frame.width() / 72.0, frame.height() / 48.0);
    p.fillRect(QRectF(-36, -24, 72, 48), Qt::white);
    const QColor black(0, 0, 0);
    auto bars = [&](double from, int cutMask) {  // three bars from `from` outwards, cut ones broken
        for (int i = 0; i < 3; ++i) {
            const double y = from + (from < 0 ? -3 * i : 3 * i);
            const bool bCut = cutMask & (1 << i);
            if (bCut) {
                p.fillRect(QRectF(-6, y - 1, 5.5, 2), black);
                p.fillRect(QRectF(0.5, y - 1, 5.5, 2), black);
            } else {
                p.fillRect(QRectF(-6, y - 1, 12, 2), black);
            }
        }
    };
    p.save();
    p.rotate(-56.3099325);
    bars(-19, 0);     // 건, top left: three whole bars
    bars(19, 0b111);  // 곤, bottom right: three broken bars
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 46, 58));
    p.drawEllipse(QPointF(0, 0), 12, 12);
    QPainterPath blue;
    blue.moveTo(0, -12);
    blue.arcTo(QRectF(-6, -12, 12, 12), 90, 180);  // bulges into the blue half
    blue.arcTo(QRectF(-6, 0, 12, 12), 90, -180);   // bulges into the red half
    blue.arcTo(QRectF(-12, -12, 24, 24), 270, -180);
    blue.closeSubpath();
    p.setBrush(QColor(0, 71, 160));
    p.drawPath(blue);
    p.restore();
    p.rotate(-123.6900675);
    bars(-19, 0b010);  // 리, bottom left: middle bar broken
    bars(19, 0b101);   // 감, top right: outer bars broken
    p.restore();
}

// The flag of the United States: 13 stripes and a blue canton of stars.
void DrawStarsAndStripes(QPainter& p, const QRectF& frame, bool bStars) {
    const double stripe = frame.height() / 13.0;
    for (int i = 0; i < 13; ++i) {
        p.fillRect(QRectF(frame.left(), frame.top() + i * stripe, frame.width(), stripe),
                   i % 2 ? Qt::white : QColor(178, 34, 52));
    }
    const QRectF canton(frame.left(), frame.top(), frame.width() * 0.4, stripe * 7);
    p.fillRect(canton, QColor(60, 59, 110));
    if (!bStars) return;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 9; ++row) {
        const int count = row % 2 ? 5 : 6;
        for (int col = 0; col < count; ++col) {
            const double x = canton.left() + canton.width() * (2 * col + 1 + row % 2) / 12.0;
            const double y = canton.top() + canton.height() * (row + 1) / 10.0;
            p.drawEllipse(QPointF(x, y), canton.height() * 0.035, canton.height() * 0.035);
        }
    }
}

QImage Flag(int size, const std::function<void(QPainter&, const QRectF&)>& draw) {
    return Render(size, [&](QPainter& p) {
        const double w = size, h = std::round(size * 2.0 / 3.0);
        const QRectF frame(0.5, (size - h) / 2 + 0.5, w - 1, h - 1);
        draw(p, frame);
        p.setPen(QPen(QColor(90, 90, 90), 1.0 / kSupersample * 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
    });
}

}  // namespace

QImage SealStamp(int size) {
    QImage img = Render(size, [&](QPainter& p) { DrawSeal(p, size, size >= 28); });
    if (size > 32) WearInk(img, 128);
    return img;
}

QList<IconSet> IconSets() {
    auto speaker = [](int size) {
        return Render(size, [&](QPainter& p) { DrawSpeaker(p, size, size >= 32 ? 3 : 2); });
    };
    auto korea = [](QPainter& p, const QRectF& f) { DrawTaegeukgi(p, f); };
    return {
        {128, {SealStamp(32), SealStamp(16)}},
        {146, {speaker(32), speaker(16)}},
        {149, {Flag(32, korea), Flag(16, korea)}},
        {150,
         {Flag(32, [](QPainter& p, const QRectF& f) { DrawStarsAndStripes(p, f, true); }),
          Flag(16, [](QPainter& p, const QRectF& f) { DrawStarsAndStripes(p, f, false); })}},
    };
}
