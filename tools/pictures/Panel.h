#pragma once
// Pieces of the practice screens' instrument panels and buttons.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

/// A dark rounded metal plate with a lit top edge.
void DrawPlate(QPainter& p, const QRectF& rc, double radius);
/// The practice screens' column of two buttons on the panel's right, set apart from the
/// figures by a groove from nGrooveTop to nGrooveBottom: a plate under each, drawn without
/// antialiasing (left off).
void DrawButtonColumn(QPainter& p, const QRect& home, const QRect& select, int nGrooveTop = 270,
                      int nGrooveBottom = 358);
/// A white display window whose inside is `inside` (kept pure white), in a dark bezel.
void DrawWindow(QPainter& p, const QRect& inside);
/// A dial face around centre: bezel, coloured scale and ticks over the top.
void DrawDial(QPainter& p, QPointF centre, double radius);
/// A label in small bold letters, centred in box.
void DrawCaption(QPainter& p, const QRectF& box, const QString& text, QColor color, double px = 12);
