/*
 * Paints skies in two passes over one image: the colour of every pixel is computed first, then
 * stars are drawn on top. Both passes measure distance from the same slanted band, so clouds and
 * stars gather along one line. The style's seed feeds the noise and the star generator, which
 * makes a sky repeatable from its style. The lens flare is independent of this and adds light to
 * whatever the painter already holds.
 */
#include "Sky.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <random>

#include "Noise.h"

namespace {

double Mix(double a, double b, double t) { return a + (b - a) * t; }

// Distance of (x, y) from the band's centre line, in units of the picture's height.
double BandDistance(double x, double y, QSize size, double angle) {
    // Coordinates are taken from the picture's centre and projected on the band's normal. With
    // angle 0 in a picture 380 high, y = 0 gives 190 / 380 = 0.5.
    const double cx = x - size.width() / 2.0, cy = y - size.height() / 2.0;
    return std::abs(-std::sin(angle) * cx + std::cos(angle) * cy) / size.height();
}

// Needs a 32-bit image, since rows are written as QRgb, and a height above 1, since the gradient
// divides by height - 1.
void PaintGradientAndClouds(QImage& img, const SkyStyle& s) {
    const ValueNoise noise(s.seed * 7919 + 3);
    const QSize size = img.size();
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The exponent holds the top colour longer: halfway down, t is about 0.41 instead of 0.5.
        const double t = std::pow(double(y) / (size.height() - 1), 1.3);
        for (int x = 0; x < size.width(); ++x) {
            double r = Mix(s.top.redF(), s.bottom.redF(), t);
            double g = Mix(s.top.greenF(), s.bottom.greenF(), t);
            double b = Mix(s.top.blueF(), s.bottom.blueF(), t);
            // A bell curve: 1 on the centre line, about 0.37 at a distance of 0.22 heights.
            const double band =
                std::exp(-std::pow(BandDistance(x, y, size, s.bandAngle) / 0.22, 2));
            const double cloud = noise.Fbm(x / 110.0, y / 110.0, 5);
            // The offset of 50 samples another part of the noise, so wisps do not simply follow
            // the clouds.
            const double wisp = noise.Fbm(x / 40.0 + 50, y / 40.0, 4);
            // Noise up to 0.36 gives no cloud and 0.70 or more gives full cloud; 0.53 is halfway
            // and yields 0.5 to the power 1.4, about 0.38, before the other factors.
            const double a =
                s.band * band * std::pow(std::clamp((cloud - 0.36) / 0.34, 0.0, 1.0), 1.4) * 0.55;
            const double c =
                s.band * band * std::pow(std::clamp((wisp - 0.42) / 0.3, 0.0, 1.0), 2.0) * 0.35;
            // The band's own faint glow, from countless unresolved stars.
            const double haze = s.band * band * band * 0.06;
            r += haze * 0.8;
            g += haze * 0.85;
            b += haze;
            r += a * s.cloudA.redF() + c * s.cloudB.redF();
            g += a * s.cloudA.greenF() + c * s.cloudB.greenF();
            b += a * s.cloudA.blueF() + c * s.cloudB.blueF();
            // A faint grain keeps the gradient from banding.
            const double grain = (noise.At(x * 1.7, y * 1.7) - 0.5) * 0.012;
            // Added light can push a channel past 1 and grain can push it below 0, so each is
            // bounded before packing.
            row[x] =
                qRgb(qBound(0, int((r + grain) * 255), 255), qBound(0, int((g + grain) * 255), 255),
                     qBound(0, int((b + grain) * 255), 255));
        }
    }
}

QColor StarTint(std::mt19937& rng) {
    static const QColor tints[] = {QColor(255, 255, 255), QColor(200, 220, 255),
                                   QColor(170, 200, 255), QColor(255, 244, 220),
                                   QColor(255, 214, 170)};
    // The weights add up to 100 and follow the order of tints, so white comes up 40 times in 100.
    // Change both lists together.
    std::discrete_distribution<int> pick({40, 25, 12, 15, 8});
    return tints[pick(rng)];
}

// All random choices come from one generator, so adding, removing or reordering a draw changes
// every later star for the same seed.
void PaintStars(QImage& img, const SkyStyle& s) {
    std::mt19937 rng(s.seed);
    std::uniform_real_distribution<double> ux(0, img.width()), uy(0, img.height()), unit(0, 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    int placed = 0;
    while (placed < s.stars) {
        const double x = ux(rng), y = uy(rng);
        // More stars crowd along the milky band.
        const double band =
            std::exp(-std::pow(BandDistance(x, y, img.size(), s.bandAngle) / 0.2, 2));
        // On the centre line the chance of keeping a star is 1; far away it is 1 - 0.65 * s.band,
        // so 0.675 for a band of 0.5. Rejected positions do not count towards s.stars.
        if (unit(rng) > 0.35 + 0.65 * band * s.band + (1 - s.band) * 0.65) continue;
        // The ninth power makes bright stars rare: a draw of 0.5 gives 0.002, and only draws above
        // about 0.945 pass the 0.6 needed for spikes.
        const double brightness = std::pow(unit(rng), 9.0);
        DrawStar(p, QPointF(x, y), brightness, StarTint(rng));
        ++placed;
    }
}

}  // namespace

void DrawStar(QPainter& p, QPointF at, double brightness, QColor tint) {
    p.save();
    p.setPen(Qt::NoPen);
    const double core = 0.45 + 1.1 * brightness;
    QColor c = tint;
    c.setAlphaF(float(std::min(1.0, 0.25 + 0.9 * brightness + 0.2)));
    if (brightness > 0.3) {
        QRadialGradient halo(at, 3 + 9 * brightness);
        QColor h = tint;
        h.setAlphaF(float(0.35 * brightness));
        halo.setColorAt(0, h);
        h.setAlphaF(0);
        halo.setColorAt(1, h);
        p.setBrush(halo);
        p.drawEllipse(at, 3 + 9 * brightness, 3 + 9 * brightness);
    }
    if (brightness > 0.6) {
        // Four thin diffraction spikes.
        const double len = 4 + 14 * brightness;
        // Two crossed bars make the four spikes, horizontal for k = 0 and vertical for k = 1, each
        // clear at both ends and strongest at the star.
        for (int k = 0; k < 2; ++k) {
            QLinearGradient spike(k ? at - QPointF(0, len) : at - QPointF(len, 0),
                                  k ? at + QPointF(0, len) : at + QPointF(len, 0));
            QColor sc = tint;
            sc.setAlphaF(0);
            spike.setColorAt(0, sc);
            sc.setAlphaF(float(0.7 * brightness));
            spike.setColorAt(0.5, sc);
            sc.setAlphaF(0);
            spike.setColorAt(1, sc);
            p.setBrush(spike);
            if (k)
                p.drawRect(QRectF(at.x() - 0.5, at.y() - len, 1.0, 2 * len));
            else
                p.drawRect(QRectF(at.x() - len, at.y() - 0.5, 2 * len, 1.0));
        }
    }
    p.setBrush(c);
    p.drawEllipse(at, core, core);
    p.restore();
}

void DrawLensFlare(QPainter& p, QPointF source, QPointF axis, QColor tint, double strength) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Plus mode adds colours, so overlapping glows brighten each other and never darken the
    // picture; restore() gives the caller its own mode back.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Hardness is the share of the centre's opacity left at 70% of the radius: 0.15 fades softly,
    // 0.9 looks almost like a solid disc.
    auto glow = [&](QPointF at, double radius, QColor color, double alpha, double hardness) {
        QRadialGradient g(at, radius);
        QColor c = color;
        c.setAlphaF(float(std::min(1.0, alpha * strength)));
        g.setColorAt(0, c);
        c.setAlphaF(float(std::min(1.0, alpha * strength * hardness)));
        g.setColorAt(0.7, c);
        c.setAlphaF(0);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(at, radius, radius);
    };
    glow(source, 70, tint, 0.55, 0.15);
    glow(source, 26, QColor(255, 250, 235), 0.9, 0.3);
    glow(source, 9, Qt::white, 1.0, 0.9);
    // Horizontal streak.
    QLinearGradient streak(source - QPointF(260, 0), source + QPointF(260, 0));
    QColor sc = tint;
    sc.setAlphaF(0);
    streak.setColorAt(0, sc);
    sc.setAlphaF(float(0.55 * strength));
    streak.setColorAt(0.5, sc);
    sc.setAlphaF(0);
    streak.setColorAt(1, sc);
    p.setBrush(streak);
    p.drawEllipse(source, 260, 2.2);
    // Ghosts along the line from the source through the axis point.
    const QPointF dir = axis - source;
    struct Ghost {
        double t, radius, alpha;
        QColor color;
    };
    const Ghost ghosts[] = {
        {0.35, 10, 0.30, QColor(255, 200, 60)}, {0.62, 22, 0.16, QColor(255, 90, 40)},
        {0.85, 7, 0.35, QColor(255, 230, 120)}, {1.25, 34, 0.10, QColor(255, 70, 50)},
        {1.45, 14, 0.20, QColor(255, 180, 40)}, {1.8, 46, 0.08, QColor(255, 120, 60)}};
    // t = 0 is the source, 1 the axis point, and larger values lie beyond it: from (100, 100)
    // through (300, 200), t = 1.25 lands at (350, 225).
    for (const Ghost& g : ghosts) glow(source + dir * g.t, g.radius, g.color, g.alpha, 0.8);
    p.restore();
}

// The new image starts with undefined pixels; the gradient pass sets all of them, so it must run
// before the stars.
QImage NightSky(QSize size, const SkyStyle& style) {
    QImage img(size, QImage::Format_RGB32);
    PaintGradientAndClouds(img, style);
    PaintStars(img, style);
    return img;
}
