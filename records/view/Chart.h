#pragma once
// A line chart over days (ChartAxes.h), drawn with QPainter in the records screen's look: a title,
// a legend, value lines with their labels, dates along the bottom, one line per series. Everything
// is vector drawing, so it stays sharp at any scale.
#include <QRectF>

#include "records/db/ChartAxes.h"

class QPainter;

void DrawChart(QPainter& p, const QRectF& box, const ChartAxes& axes);
