#pragma once
// Night skies: a deep gradient, faint coloured clouds along a milky band, and a seeded
// starfield; plus lens flares.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <cstdint>

struct SkyStyle {
    uint32_t seed = 1;
    QColor top{2, 4, 14};
    QColor bottom{12, 22, 52};
    int stars = 700;
    double band = 0.5;         // strength of the milky band and its clouds, 0..1
    double bandAngle = -0.35;  // radians; the band runs through the picture's centre
    QColor cloudA{60, 40, 120};
    QColor cloudB{20, 80, 120};
};

/// The size of every screen's picture.
inline constexpr QSize kScreenSize(600, 380);

/// A night sky of the given size.
QImage NightSky(QSize size, const SkyStyle& style);
/// One star: a dot for faint ones, a glow with four spikes for bright ones (0..1).
void DrawStar(class QPainter& p, QPointF at, double brightness, QColor tint);
/// A camera lens flare from source, its ghosts strung along the line through axis.
void DrawLensFlare(class QPainter& p, QPointF source, QPointF axis, QColor tint, double strength);
