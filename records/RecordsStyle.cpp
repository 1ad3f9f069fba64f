#include "records/RecordsStyle.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/Drawing.h"

QFont RecordsFont(int px, bool bBold) { return UiFont(px, bBold); }

void DrawPanel(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(shape, kPanelFill);
    p.setPen(QPen(kPanelEdge, 1));
    p.drawPath(shape);
    p.restore();
}
