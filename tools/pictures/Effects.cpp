#include "Effects.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace {

// One box pass along rows (bHorizontal) or columns, on four premultiplied channels.
void BoxPass(QImage& img, int r, bool bHorizontal) {
    const int w = img.width(), h = img.height();
    const int lines = bHorizontal ? h : w, len = bHorizontal ? w : h;
    // Running sums of the four channels, four entries a pixel.
    std::vector<int> sum(4 * static_cast<size_t>(len + 1));
    auto at = [&sum](int i, int k) -> int& { return sum[static_cast<size_t>(4 * i + k)]; };
    for (int line = 0; line < lines; ++line) {
        auto px = [&](int i) -> QRgb& {
            return reinterpret_cast<QRgb*>(
                img.scanLine(bHorizontal ? line : i))[bHorizontal ? i : line];
        };
        for (int i = 0; i < len; ++i) {
            const QRgb c = px(i);
            const int v[4] = {qAlpha(c), qRed(c), qGreen(c), qBlue(c)};
            for (int k = 0; k < 4; ++k) at(i + 1, k) = at(i, k) + v[k];
        }
        for (int i = 0; i < len; ++i) {
            const int a = std::max(0, i - r), b = std::min(len, i + r + 1);
            int v[4];
            for (int k = 0; k < 4; ++k) v[k] = (at(b, k) - at(a, k)) / (2 * r + 1);
            px(i) = qRgba(v[1], v[2], v[3], v[0]);
        }
    }
}

}  // namespace

QImage Blur(const QImage& source, qreal radius) {
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = std::max(1, int(std::lround(radius / 1.7)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(img, r, true);
        BoxPass(img, r, false);
    }
    return img;
}

void DrawGlow(QPainter& p, const QPainterPath& shape, const QColor& color, qreal radius,
              int passes) {
    const int margin = int(std::ceil(radius * 2.5)) + 2;
    const QRect box =
        shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-box.topLeft());
        lp.fillPath(shape, color);
    }
    const QImage glow = Blur(layer, radius);
    for (int i = 0; i < passes; ++i) p.drawImage(box.topLeft(), glow);
}

void DrawShadow(QPainter& p, const QPainterPath& shape, QPointF offset, qreal radius,
                const QColor& color) {
    DrawGlow(p, shape.translated(offset), color, radius, 1);
}

void DrawReflection(QPainter& p, const QPainterPath& shape, qreal mirrorY, const QColor& color,
                    qreal height, qreal strength) {
    QTransform mirror;
    mirror.translate(0, 2 * mirrorY);
    mirror.scale(1, -1);
    const QPainterPath reflected = mirror.map(shape);
    QLinearGradient fade(0, mirrorY, 0, mirrorY + height);
    QColor top = color, bottom = color;
    top.setAlphaF(float(strength));
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(-1e4, mirrorY, 2e4, height));
    p.fillPath(reflected, fade);
    p.restore();
}
