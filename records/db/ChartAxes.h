#pragma once
// What a line chart over days shows: its title, axes and series, made by the records core
// and drawn by the records screen.
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

struct ChartSeries {
    QString strName;
    size_t nPractice = 0;  ///< whose colour it is drawn in (0 short, 1 long, 2 words)
    bool bDashed = false;
    bool bInLegend = true;
    std::vector<QPointF> points;  ///< x: days since the chart's first day; y: the value
};

struct ChartAxes {
    QString strTitle;
    QString strUnit;  ///< written after the value labels ("%")
    int64_t nFirstDay = 0;
    int64_t nLastDay = 0;  ///< Julian days at the ends of the x axis
    double yMin = 0;
    double yMax = 100;
    int nValueLines = 4;    ///< labelled lines above the bottom one
    QString strEmpty;       ///< written across the chart when no series has a point
    QString strDashedNote;  ///< the legend's last entry, beside a dashed line; none when empty
    std::vector<ChartSeries> series;
};

/// A round upper bound for values up to v: 100, 200, 500 and their multiples of ten.
double NiceCeiling(double v);
