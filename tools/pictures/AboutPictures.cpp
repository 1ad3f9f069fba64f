// The About picture (a lake at dusk with the product name and credits) and the text
// chooser's banner.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <random>

#include "Canvas.h"
#include "Effects.h"
#include "Noise.h"
#include "Pictures.h"
#include "Sky.h"

namespace {

constexpr int kHorizon = 138;

QColor Lerp(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The dusk sky from deep blue overhead to a warm glow at the horizon.
QColor SkyAt(double y) {
    const double t = y / kHorizon;
    if (t < 0.45) return Lerp(QColor(22, 26, 70), QColor(92, 58, 120), t / 0.45);
    if (t < 0.8) return Lerp(QColor(92, 58, 120), QColor(240, 120, 90), (t - 0.45) / 0.35);
    return Lerp(QColor(240, 120, 90), QColor(255, 206, 130), (t - 0.8) / 0.2);
}

void PaintSky(QImage& img) {
    for (int y = 0; y < kHorizon; ++y) {
        const QRgb c = SkyAt(y).rgb();
        std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)), img.width(), c);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 rng(147);
    std::uniform_real_distribution<double> ux(0, img.width()), uy(0, 50), unit(0, 1);
    for (int i = 0; i < 45; ++i)
        DrawStar(p, QPointF(ux(rng), uy(rng)), std::pow(unit(rng), 6) * 0.5, Qt::white);
    const QPointF sun(206, kHorizon - 22);
    QRadialGradient glow(sun, 120);
    glow.setColorAt(0, QColor(255, 240, 190, 230));
    glow.setColorAt(0.15, QColor(255, 200, 120, 120));
    glow.setColorAt(1, QColor(255, 150, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 120, 120);
    p.setBrush(QColor(255, 248, 220));
    p.drawEllipse(sun, 13, 13);
}

// One range of hills: a noisy ridge line filled down to the horizon.
void PaintRidge(QImage& img, uint32_t seed, double base, double amplitude, double scale,
                QColor color) {
    const ValueNoise noise(seed);
    QPainterPath ridge;
    ridge.moveTo(0, kHorizon + 1);
    for (int x = 0; x <= img.width(); x += 2) {
        const double n = noise.Fbm(x / scale, 0.5, 5);
        ridge.lineTo(x, base - amplitude * (n - 0.3) * 2);
    }
    ridge.lineTo(img.width(), kHorizon + 1);
    ridge.closeSubpath();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(ridge, color);
}

// The lake mirrors the land and sky, broken into ripples, with a path of sunlight.
void PaintWater(QImage& img) {
    const ValueNoise ripple(1471);
    const QImage above = img.copy();
    for (int y = kHorizon; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double depth = double(y - kHorizon) / (img.height() - kHorizon);
        for (int x = 0; x < img.width(); ++x) {
            const double wobble = (ripple.Fbm(x / 30.0, y * y / 400.0, 3) - 0.5) * (2 + 14 * depth);
            const int my = std::clamp(int(2 * kHorizon - y + wobble), 0, kHorizon - 1);
            QColor c =
                QColor(above.pixel(std::clamp(x + int(wobble * 0.3), 0, img.width() - 1), my));
            c = Lerp(c, QColor(16, 18, 40), 0.25 + 0.45 * depth);
            const double glitter = std::exp(-std::pow((x - 206) / (10 + 40 * depth), 2)) *
                                   std::pow(ripple.At(x / 3.0, y * 1.3), 3) * (1.6 - depth);
            c = Lerp(c, QColor(255, 225, 160), std::min(0.9, glitter));
            row[x] = c.rgb();
        }
    }
}

void AddGrainAndVignette(QImage& img) {
    std::mt19937 rng(1472);
    std::normal_distribution<double> grain(0, 3.5);
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::hypot((x - cx) / cx, (y - cy) / cy);
            const double keep = 1.0 - 0.35 * std::pow(std::max(0.0, d - 0.55), 1.5);
            const double g = grain(rng);
            const QRgb c = row[x];
            auto ch = [&](int v) { return std::clamp(int(v * keep + g), 0, 255); };
            row[x] = qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
        }
    }
}

void PaintCredits(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath title =
        CenteredText(PictureFont(family::kSquare, 38), QString::fromUtf8("나래글판"),
                     QRectF(0, 12, img.width() - 30, 44));
    DrawShadow(p, title, QPointF(2, 3), 4, QColor(10, 0, 30, 220));
    DrawGlow(p, title, QColor(255, 200, 140, 120), 8);
    p.fillPath(title, QColor(255, 252, 245));
    const QRectF ink = title.boundingRect();
    const QPainterPath version = TextAt(PictureFont(family::kSquare, 15), QStringLiteral("v1.0"),
                                        QPointF(ink.right() + 6, ink.bottom()));
    DrawShadow(p, version, QPointF(1, 1), 2, QColor(0, 0, 0, 200));
    p.fillPath(version, QColor(255, 214, 120));
    const QPainterPath sub =
        CenteredText(PictureFont(family::kSquare, 11), QStringLiteral("Typing Practice Program"),
                     QRectF(0, ink.bottom() + 6, img.width(), 13));
    DrawShadow(p, sub, QPointF(1, 1), 2, QColor(0, 0, 0, 220));
    p.fillPath(sub, QColor(255, 235, 210));
    // The credits on a dim strip over the water.
    QLinearGradient strip(0, 160, 0, 215);
    strip.setColorAt(0, QColor(0, 0, 20, 0));
    strip.setColorAt(0.35, QColor(0, 0, 20, 150));
    strip.setColorAt(1, QColor(0, 0, 20, 190));
    p.fillRect(QRectF(0, 160, img.width(), 55), strip);
    const char* lines[] = {"기획 · 프로그램 · 그림   나래글판 개발팀",
                           "Copyright (C) 나래글판 개발팀"};
    double y = 186;
    for (const char* line : lines) {
        p.setPen(QColor(240, 240, 250));
        QFont font = PictureFont(family::kGothic, 12, QFont::Bold);
        font.setHintingPreference(QFont::PreferFullHinting);
        p.setFont(font);
        p.drawText(QRectF(0, y - 12, img.width(), 16), Qt::AlignCenter, QString::fromUtf8(line));
        y += 17;
    }
}

QImage About() {
    QImage img(311, 215, QImage::Format_RGB32);
    PaintSky(img);
    PaintRidge(img, 11, 118, 16, 90, QColor(128, 86, 140));
    PaintRidge(img, 12, 128, 14, 60, QColor(72, 48, 96));
    PaintRidge(img, 13, 136, 10, 40, QColor(34, 24, 56));
    PaintWater(img);
    AddGrainAndVignette(img);
    PaintCredits(img);
    return img;
}

QImage Banner() {
    QImage img(387, 32, QImage::Format_RGB32);
    img.fill(QColor(191, 191, 191));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath text = CenteredText(
        PictureFont(family::kSquare, 19, QFont::Bold, true),
        QString::fromUtf8("오늘 하루도 후회없는 선택을 하시길..."), QRectF(0, 0, 387, 32));
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    QLinearGradient cyan(0, 7, 0, 25);
    cyan.setColorAt(0, QColor(150, 255, 255));
    cyan.setColorAt(1, QColor(0, 215, 245));
    p.setPen(Qt::NoPen);
    p.fillPath(text, cyan);
    return img;
}

}  // namespace

QList<Picture> AboutPictures() { return {{147, About()}, {151, Banner()}}; }
