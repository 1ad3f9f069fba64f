#include "Keyboard.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "Canvas.h"

namespace {

struct Key {
    double width;  // in key units
    const char* latin;
    const char* hangul;
};

using Row = std::vector<Key>;

// A US layout with the dubeolsik Hangul legends a Korean keyboard carries.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {{1, "~", ""},
         {1, "1", ""},
         {1, "2", ""},
         {1, "3", ""},
         {1, "4", ""},
         {1, "5", ""},
         {1, "6", ""},
         {1, "7", ""},
         {1, "8", ""},
         {1, "9", ""},
         {1, "0", ""},
         {1, "-", ""},
         {1, "=", ""},
         {2, "Back", ""}},
        {{1.5, "Tab", ""},
         {1, "Q", "ㅂ"},
         {1, "W", "ㅈ"},
         {1, "E", "ㄷ"},
         {1, "R", "ㄱ"},
         {1, "T", "ㅅ"},
         {1, "Y", "ㅛ"},
         {1, "U", "ㅕ"},
         {1, "I", "ㅑ"},
         {1, "O", "ㅐ"},
         {1, "P", "ㅔ"},
         {1, "[", ""},
         {1, "]", ""},
         {1.5, "\\", ""}},
        {{1.75, "Caps", ""},
         {1, "A", "ㅁ"},
         {1, "S", "ㄴ"},
         {1, "D", "ㅇ"},
         {1, "F", "ㄹ"},
         {1, "G", "ㅎ"},
         {1, "H", "ㅗ"},
         {1, "J", "ㅓ"},
         {1, "K", "ㅏ"},
         {1, "L", "ㅣ"},
         {1, ";", ""},
         {1, "'", ""},
         {2.25, "Enter", ""}},
        {{2.25, "Shift", ""},
         {1, "Z", "ㅋ"},
         {1, "X", "ㅌ"},
         {1, "C", "ㅊ"},
         {1, "V", "ㅍ"},
         {1, "B", "ㅠ"},
         {1, "N", "ㅜ"},
         {1, "M", "ㅡ"},
         {1, ",", ""},
         {1, ".", ""},
         {1, "/", ""},
         {2.75, "Shift", ""}},
        {{1.5, "Ctrl", ""},
         {1.25, "", ""},
         {1.25, "Alt", ""},
         {1.25, "한자", ""},
         {5.5, "", ""},
         {1.25, "한/영", ""},
         {1.25, "Alt", ""},
         {1.5, "Ctrl", ""}},
    };
    return rows;
}

constexpr double kUnits = 15.0;
constexpr double kRows = 5.0;
constexpr double kShrink = 0.0764;  // how much nearer each row is: the perspective

// Projects a point of the keyboard plane (u across in key units, v down in rows) to
// the picture; height lifts it off the plane, in key units.
struct Projection {
    double centreX, top, farUnit;
    QPointF operator()(double u, double v, double height = 0) const {
        const double s = 1.0 / (1.0 - kShrink * v);
        const double drop = 6.63 * farUnit;  // the far edge lies this far below the horizon
        return QPointF(centreX + (u - kUnits / 2) * farUnit * s,
                       top + drop * (s - 1) - height * farUnit * s);
    }
};

QPolygonF Quad(const Projection& P, double u0, double v0, double u1, double v1, double h) {
    return QPolygonF({P(u0, v0, h), P(u1, v0, h), P(u1, v1, h), P(u0, v1, h)});
}

// Light falls softly on the middle of the keyboard and fades towards the sides.
double LightAt(QPointF at, int width) {
    const double dx = (at.x() - width / 2.0) / (width * 0.42);
    return 0.45 + 0.75 * std::exp(-dx * dx);
}

QColor Shade(QColor c, double light) {
    return QColor::fromRgbF(std::min(1.0f, float(c.redF() * light)),
                            std::min(1.0f, float(c.greenF() * light)),
                            std::min(1.0f, float(c.blueF() * light)));
}

// The transform from a key's own square units (100 per key unit) onto its quad.
bool KeyTransform(const QPolygonF& quad, double width, QTransform& map) {
    const QPolygonF square(
        {QPointF(0, 0), QPointF(100 * width, 0), QPointF(100 * width, 100), QPointF(0, 100)});
    return QTransform::quadToQuad(square, quad, map);
}

QPainterPath RoundedKey(double width, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 100 * width, 100), radius, radius);
    return path;
}

void DrawLegend(QPainter& p, const QTransform& map, double faceWidth, const Key& key,
                double light) {
    p.save();
    p.setTransform(map, true);
    const QString latin = QString::fromUtf8(key.latin);
    const bool bWord = latin.size() > 1;
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(QColor(200, 230, 255), 0.5 + 0.55 * light));
    p.drawPath(
        TextAt(PictureFont(family::kSquare, bWord ? 28 : 36), latin, QPointF(10, bWord ? 38 : 44)));
    if (*key.hangul) {
        p.setBrush(Shade(QColor(255, 205, 150), 0.5 + 0.55 * light));
        p.drawPath(TextAt(PictureFont(family::kGothic, 36), QString::fromUtf8(key.hangul),
                          QPointF(100 * faceWidth - 38, 90)));
    }
    p.restore();
}

void DrawKey(QPainter& p, const Projection& P, double u, double v, const Key& key, int width,
             double boost) {
    const double gap = 0.05, inset = 0.11, height = 0.2;
    const double u0 = u + gap, u1 = u + key.width - gap, v0 = v + gap, v1 = v + 1 - gap;
    const QPolygonF base = Quad(P, u0, v0, u1, v1, 0);
    const QPolygonF face =
        Quad(P, u0 + inset, v0 + inset * 0.3, u1 - inset, v1 - inset * 1.5, height);
    const double light = LightAt(base.boundingRect().center(), width) * boost;
    QTransform baseMap, faceMap;
    const double w = key.width - 2 * gap;
    if (!KeyTransform(base, w, baseMap) || !KeyTransform(face, w - 2 * inset, faceMap)) return;
    p.setPen(Qt::NoPen);
    // The skirt: from the base up to the top face, darker towards the viewer.
    QPainterPath skirt =
        baseMap.map(RoundedKey(w, 12)).united(faceMap.map(RoundedKey(w - 2 * inset, 14)));
    const QRectF sb = skirt.boundingRect();
    QLinearGradient side(sb.topLeft(), sb.bottomLeft());
    side.setColorAt(0, Shade(QColor(40, 47, 62), light));
    side.setColorAt(1, Shade(QColor(12, 14, 22), light));
    p.setBrush(side);
    p.drawPath(skirt);
    const QPainterPath top = faceMap.map(RoundedKey(w - 2 * inset, 14));
    const QRectF fb = top.boundingRect();
    QLinearGradient fill(fb.topLeft(), fb.bottomLeft());
    fill.setColorAt(0, Shade(QColor(70, 80, 102), light));
    fill.setColorAt(1, Shade(QColor(42, 48, 64), light));
    p.setBrush(fill);
    p.setPen(QPen(Shade(QColor(110, 130, 165), light), 0.7));
    p.drawPath(top);
    DrawLegend(p, faceMap, w - 2 * inset, key, light);
}

}  // namespace

void DrawKeyboard(QPainter& p, int width, double top, double farWidth, bool bLit) {
    const Projection P{width / 2.0, top + 8, farWidth / kUnits};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The case, a little wider than the keys, and the backlight glowing through the gaps.
    const QPolygonF body = Quad(P, -0.45, -0.3, kUnits + 0.45, kRows + 0.6, 0);
    QLinearGradient caseFill(0, top, 0, top + 120);
    caseFill.setColorAt(0, QColor(30, 36, 50));
    caseFill.setColorAt(1, QColor(8, 10, 16));
    p.setPen(QPen(QColor(110, 140, 190, 160), 1.2));
    p.setBrush(caseFill);
    p.drawPolygon(body);
    QRadialGradient backlight(QPointF(width / 2.0, top + 60), width * 0.5);
    backlight.setColorAt(0, bLit ? QColor(90, 230, 255, 220) : QColor(60, 160, 255, 130));
    backlight.setColorAt(0.5, bLit ? QColor(60, 170, 255, 120) : QColor(40, 110, 220, 50));
    backlight.setColorAt(1, QColor(20, 60, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(backlight);
    p.drawPolygon(Quad(P, -0.1, -0.05, kUnits + 0.1, kRows + 0.3, 0));
    double v = 0;
    for (const Row& row : Rows()) {
        double u = 0;
        for (const Key& key : row) {
            DrawKey(p, P, u, v, key, width, bLit ? 1.45 : 1.0);
            u += key.width;
        }
        v += 1;
    }
    p.restore();
}
