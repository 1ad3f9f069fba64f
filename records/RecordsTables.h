#pragma once
// The records screen's two tables: today's and the period's totals, and the best speed
// per text.
#include <QRectF>

#include "records/Summary.h"

class QPainter;

void DrawTotals(QPainter& p, const QRectF& box, const RecordsSummary& summary);
void DrawBestTexts(QPainter& p, const QRectF& box, const RecordsSummary& summary);
