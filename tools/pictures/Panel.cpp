#include "Panel.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Canvas.h"
#include "Effects.h"

void DrawPlate(QPainter& p, const QRectF& rc, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rc, radius, radius);
    DrawShadow(p, shape, QPointF(0, 3), 6, QColor(0, 0, 0, 200));
    QLinearGradient metal(rc.topLeft(), rc.bottomLeft());
    metal.setColorAt(0, QColor(52, 60, 78));
    metal.setColorAt(0.08, QColor(36, 42, 56));
    metal.setColorAt(1, QColor(16, 19, 27));
    p.fillPath(shape, metal);
    p.setPen(QPen(QColor(120, 140, 175, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

void DrawWindow(QPainter& p, const QRect& inside) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bezel = QRectF(inside).adjusted(-3, -3, 3, 3);
    QLinearGradient rim(bezel.topLeft(), bezel.bottomLeft());
    rim.setColorAt(0, QColor(8, 10, 14));
    rim.setColorAt(1, QColor(90, 100, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(bezel, 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(inside, Qt::white);
    p.restore();
}

void DrawDial(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient face(centre - QPointF(0, radius * 0.3), radius * 1.2);
    face.setColorAt(0, QColor(40, 50, 70));
    face.setColorAt(1, QColor(10, 13, 20));
    QLinearGradient bezel(centre - QPointF(0, radius), centre + QPointF(0, radius));
    bezel.setColorAt(0, QColor(170, 185, 210));
    bezel.setColorAt(0.5, QColor(60, 68, 85));
    bezel.setColorAt(1, QColor(140, 150, 170));
    p.setPen(QPen(QBrush(bezel), 3));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    // The scale: a coloured arc over the top, green through amber to red, with ticks.
    const double r = radius - 7;
    QConicalGradient scale(centre, 90);
    // Conical positions run anticlockwise from the top: the left side is slow, the right fast.
    scale.setColorAt(0.0, QColor(255, 200, 40));
    scale.setColorAt(0.306, QColor(60, 220, 120));
    scale.setColorAt(0.5, QColor(60, 220, 120));
    scale.setColorAt(0.5001, QColor(255, 60, 50));
    scale.setColorAt(0.694, QColor(255, 60, 50));
    scale.setColorAt(1.0, QColor(255, 200, 40));
    p.setPen(QPen(QBrush(scale), 2.5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 200 * 16, -220 * 16);
    for (int i = 0; i <= 22; ++i) {
        const double a = (200 - 10.0 * i) * M_PI / 180;
        const double inner = i % 5 ? r - 4 : r - 7;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.setPen(QPen(QColor(220, 230, 245, i % 5 ? 150 : 230), i % 5 ? 1 : 1.6));
        p.drawLine(centre + dir * inner, centre + dir * (r - 1.5));
    }
    p.restore();
}

void DrawCaption(QPainter& p, const QRectF& box, const QString& text, QColor color, double px) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path =
        CenteredText(PictureFont(family::kSquare, px, QFont::Bold), text, box);
    DrawShadow(p, path, QPointF(0, 1), 1.5, QColor(0, 0, 0, 230));
    p.fillPath(path, color);
    p.restore();
}

void DrawButtonColumn(QPainter& p, const QRect& home, const QRect& select, int nGrooveTop,
                      int nGrooveBottom) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(6, 8, 12));
    p.drawLine(478, nGrooveTop, 478, nGrooveBottom);
    p.setPen(QColor(80, 92, 115));
    p.drawLine(479, nGrooveTop, 479, nGrooveBottom);
    DrawPlate(p, QRectF(home).adjusted(0, 0, -1, -1), 6);
    DrawPlate(p, QRectF(select).adjusted(0, 0, -1, -1), 6);
}
