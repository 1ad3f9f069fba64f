/*
 * Supplies the shared look of the records screen: colours, font, and the painting of panels and
 * tabs.
 */
#include "records/view/RecordsStyle.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/Drawing.h"

// Index 2 is green, 0 blue, and every other index falls to orange.
QColor PracticeColour(size_t nPractice) {
    if (nPractice == 2) return QColor(110, 225, 160);
    return nPractice == 0 ? QColor(100, 190, 255) : QColor(255, 175, 70);
}

QFont RecordsFont(int px, bool bBold) { return UiFont(px, bBold); }

void DrawPanel(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset centres the one-pixel edge on whole pixels, which keeps it crisp.
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(shape, kPanelFill);
    p.setPen(QPen(kPanelEdge, 1));
    p.drawPath(shape);
    p.restore();
}

// Leaves its pen and brush set, unlike DrawPanel, so the caller saves the painter.
void DrawTab(QPainter& p, const QRect& rc, const QString& label, bool bOn) {
    const QRectF tab = QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(bOn ? QColor(170, 220, 255) : kPanelEdge, 1));
    p.setBrush(bOn ? QColor(50, 110, 200, 200) : kPanelFill);
    p.drawRoundedRect(tab, 5, 5);
    p.setPen(bOn ? kTitleText : kDimText);
    p.drawText(tab, Qt::AlignCenter, label);
}
