/*
 * Paints one chart from back to front: panel, value lines, dates, legend, then the series over
 * them. Points hold days counted from nFirstDay and a value; ToPlot places both the date labels
 * and the series, so a dot stands over its date. Clipping to the plot begins only after the
 * labels, which lie in the margins outside it. The painter's state is saved first and restored at
 * the end.
 */
#include "records/view/Chart.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "records/view/RecordsStyle.h"

namespace {

constexpr int kMaxDateLabels = 7;
// The left margin holds the value labels, the top one the title and legend, the bottom one the
// dates. A box of 372 by 160 leaves a plot of 330 by 116.
constexpr double kLeftMargin = 34, kTopMargin = 28, kBottomMargin = 16, kRightMargin = 8;

QRectF PlotArea(const QRectF& box) {
    return box.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
}

// value.x() is an offset from nFirstDay, not a day number. yMax must differ from yMin, as their
// difference is a divisor.
QPointF ToPlot(const QRectF& plot, const ChartAxes& axes, QPointF value) {
    // Half a day of room at each end, so the first and last days' dots are whole.
    const double nSpan = static_cast<double>(axes.nLastDay - axes.nFirstDay) + 1;
    // With seven days on a plot 330 wide, day 0 lies about 23.6 from the left and day 6 as far
    // from the right. A single day falls in the middle.
    const double x = plot.left() + plot.width() * (value.x() + 0.5) / nSpan;
    // Painter y grows downwards, so the height is taken off the bottom: yMin lies on the lower
    // edge, yMax on the upper.
    const double y =
        plot.bottom() - plot.height() * (value.y() - axes.yMin) / (axes.yMax - axes.yMin);
    return {x, y};
}

void DrawValueLines(QPainter& p, const QRectF& plot, const ChartAxes& axes) {
    p.setFont(RecordsFont(10));
    // At least one step, since it is a divisor below. Both ends get a line, so 4 steps from 0 to
    // 400 draw five: 0, 100, 200, 300 and 400.
    const int nLines = std::max(1, axes.nValueLines);
    for (int i = 0; i <= nLines; ++i) {
        const double v = axes.yMin + (axes.yMax - axes.yMin) * i / nLines;
        // Half-pixel lines fall on whole device pixels at 1x and 2x alike.
        const double y = std::round(plot.bottom() - plot.height() * i / nLines) + 0.5;
        p.setPen(QPen(i == 0 ? kAxisColour : kGridColour, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kDimText);
        p.drawText(QRectF(plot.left() - kLeftMargin, y - 7, kLeftMargin - 4, 14),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0) + axes.strUnit);
    }
}

// nDay is a Julian day number; the fifth of March reads 3/5, without the year.
QString DayLabel(int64_t nDay) {
    const QDate date = QDate::fromJulianDay(nDay);
    return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
}

void DrawDates(QPainter& p, const QRectF& plot, const ChartAxes& axes) {
    p.setFont(RecordsFont(10));
    p.setPen(kDimText);
    // Every day, or evenly spaced days counted back from the last, so today is always named.
    const int64_t nSpan = axes.nLastDay - axes.nFirstDay;
    // The division rounds up, which keeps the labels to kMaxDateLabels. A span of 29 gives (29 +
    // 5) / 6 = 5 and labels at 29, 24, 19, 14, 9 and 4; a span of 6 gives step 1 and seven labels.
    // For a single day the quotient is 0, and the minimum of 1 lets the loop end.
    const int64_t nStep = std::max<int64_t>(1, (nSpan + kMaxDateLabels - 2) / (kMaxDateLabels - 1));
    for (int64_t nOffset = nSpan; nOffset >= 0; nOffset -= nStep) {
        // Only x is used; yMin merely fills the point.
        const double x = ToPlot(plot, axes, QPointF(static_cast<double>(nOffset), axes.yMin)).x();
        const QString label = DayLabel(axes.nFirstDay + nOffset);
        const double w = p.fontMetrics().horizontalAdvance(label) + 1;
        // Centred under its day, but today's label moves left rather than cross the frame.
        const double left = std::min(x - w / 2, plot.right() + kRightMargin - 2 - w);
        p.drawText(QRectF(left, plot.bottom() + 2, w, 14), Qt::AlignLeft | Qt::AlignTop, label);
    }
}

void DrawLegend(QPainter& p, const QRectF& box, const ChartAxes& axes) {
    p.setFont(RecordsFont(12, true));
    p.setPen(kTitleText);
    p.drawText(QRectF(box.left() + 6, box.top() + 3, box.width(), 16),
               Qt::AlignLeft | Qt::AlignVCenter, axes.strTitle);
    p.setFont(RecordsFont(10));
    const QFontMetricsF fm(p.font());
    double x = box.right() - 8;
    // Entries are set from right to left, and x is the right end of the room still free. From x =
    // 376, a name 30 wide starts at 346, its line sample runs from 328 to 342, and the next entry
    // ends at 320.
    const auto entry = [&](const QString& name, const QPen& line) {
        x -= fm.horizontalAdvance(name);
        p.setPen(kDimText);
        p.drawText(QPointF(x, box.top() + 15), name);
        x -= 18;
        p.setPen(line);
        p.drawLine(QPointF(x, box.top() + 11), QPointF(x + 14, box.top() + 11));
        x -= 8;
    };
    if (!axes.strDashedNote.isEmpty())
        entry(axes.strDashedNote, QPen(kDimText, 2, Qt::DashLine, Qt::FlatCap));
    // Walking backwards makes the legend read in the series' order from left to right, with the
    // dashed note last.
    for (auto it = axes.series.rbegin(); it != axes.series.rend(); ++it) {
        if (!it->bInLegend) continue;
        entry(it->strName, QPen(PracticeColour(it->nPractice), 2,
                                it->bDashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
    }
}

void DrawSeries(QPainter& p, const QRectF& plot, const ChartAxes& axes, const ChartSeries& s) {
    // front() below needs at least one point.
    if (s.points.empty()) return;
    QPainterPath path;
    path.moveTo(ToPlot(plot, axes, s.points.front()));
    for (const QPointF& v : s.points) path.lineTo(ToPlot(plot, axes, v));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(PracticeColour(s.nPractice), s.bDashed ? 1.4 : 2,
                  s.bDashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // Dots where there are few enough to tell apart; a single day is a dot and nothing else.
    if (s.points.size() > 40) return;
    // Without a pen the dot keeps its radius of 2.2. A series of exactly 40 points still gets
    // dots.
    p.setPen(Qt::NoPen);
    p.setBrush(PracticeColour(s.nPractice));
    for (const QPointF& v : s.points) p.drawEllipse(ToPlot(plot, axes, v), 2.2, 2.2);
}

}  // namespace

void DrawChart(QPainter& p, const QRectF& box, const ChartAxes& axes) {
    p.save();
    DrawPanel(p, box);
    const QRectF plot = PlotArea(box);
    DrawValueLines(p, plot, axes);
    DrawDates(p, plot, axes);
    DrawLegend(p, box, axes);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3 pixels around the plot leave a dot on yMin or yMax whole, while values far outside the
    // axes are cut off.
    p.setClipRect(plot.adjusted(-3, -3, 3, 3));
    for (const ChartSeries& s : axes.series) DrawSeries(p, plot, axes, s);
    // A chart with no series at all counts as empty too, since all_of is true for an empty range.
    const bool bEmpty = std::all_of(axes.series.begin(), axes.series.end(),
                                    [](const ChartSeries& s) { return s.points.empty(); });
    if (bEmpty) {
        p.setPen(kDimText);
        p.setFont(RecordsFont(12));
        p.drawText(plot, Qt::AlignCenter, axes.strEmpty);
    }
    p.restore();
}
