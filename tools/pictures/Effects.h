#pragma once
// Soft light effects: blur, glow, shadow and mirrored reflections of shapes.
#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

/// A Gaussian-like blur (three box passes) of a premultiplied image.
QImage Blur(const QImage& source, qreal radius);
/// The shape filled with color and blurred, drawn `passes` times for a stronger glow.
void DrawGlow(QPainter& p, const QPainterPath& shape, const QColor& color, qreal radius,
              int passes = 1);
/// A blurred shadow of the shape at offset.
void DrawShadow(QPainter& p, const QPainterPath& shape, QPointF offset, qreal radius,
                const QColor& color);
/// The shape mirrored below mirrorY, fading from `strength` to nothing over `height` px.
void DrawReflection(QPainter& p, const QPainterPath& shape, qreal mirrorY, const QColor& color,
                    qreal height, qreal strength);
