#pragma once
// A line chart over days, drawn with QPainter in the records screen's look: a title, a
// legend, value lines with their labels, dates along the bottom, one line per series.
// Everything is vector drawing, so it stays sharp at any scale.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

struct ChartSeries {
    QString strName;
    QColor colour;
    bool bDashed = false;
    std::vector<QPointF> points;  ///< x: days since the chart's first day; y: the value
};

struct ChartAxes {
    QString strTitle;
    QString strUnit;  ///< written after the value labels ("%")
    int64_t nFirstDay = 0;
    int64_t nLastDay = 0;  ///< Julian days at the ends of the x axis
    double yMin = 0;
    double yMax = 100;
    int nValueLines = 4;  ///< labelled lines above the bottom one
    QString strEmpty;     ///< written across the chart when no series has a point
    std::vector<ChartSeries> series;
};

/// A round upper bound for values up to v: 100, 200, 500 and their multiples of ten.
double NiceCeiling(double v);

void DrawChart(QPainter& p, const QRectF& box, const ChartAxes& axes);
