/*
 * Paints the learner's name and the key hint on a rounded plate, brighter when lit. The plate is a
 * function of its own and restores the painter's state, so it can be drawn under other content.
 */
#include "learners/LearnerChip.h"

#include <QFontMetrics>
#include <QPainter>

#include "learners/LearnerLayout.h"
#include "records/view/RecordsStyle.h"

void DrawLearnerPlate(QPainter& dc, const QRectF& box, bool bLit) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setPen(QPen(bLit ? kTabOnEdge : kPanelEdge, 1));
    dc.setBrush(bLit ? kTabOnFill : kPanelFill);
    // The half-pixel inset keeps the one-pixel outline inside the box and on whole pixels.
    dc.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    dc.restore();
}

void DrawLearnerChip(QPainter& dc, const QString& name, bool bLit) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    DrawLearnerPlate(dc, kLearnerChip, bLit);
    const QRect inside = kLearnerChip.adjusted(9, 3, -7, -3);
    dc.setFont(RecordsFont(14, true));
    dc.setPen(bLit ? kTitleText : kBodyText);
    const QRect nameLine(inside.left(), inside.top(), inside.width(), 18);
    // The name is measured in the painter's font, so the font has to be set before this.
    dc.drawText(nameLine, Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetrics(dc.font()).elidedText(name, Qt::ElideRight, nameLine.width()));
    dc.setFont(RecordsFont(10));
    dc.setPen(kDimText);
    dc.drawText(inside, Qt::AlignBottom | Qt::AlignLeft, QString::fromUtf8("학습자 바꾸기  F2"));
    dc.restore();
}
