/*
 * Turns a period's daily figures into axes and lines for the speed and accuracy charts. Both
 * follow the same path: empty axes, then a series for each practice with its days grouped into
 * spans, then a value scale fitted to the figures. Grouping and x positions must use the same span
 * length, or points would sit on the wrong days.
 */
#include "records/db/RecordsCharts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxPoints = 60;  // about 6 px apart on the chart

// Rows follow the values of UiLanguage and columns the practice index; reordering either one
// mislabels the legend.
const char* const kPracticeNames[][RecordsSummary::kPractices] = {{"단문", "장문", "낱말"},
                                                                  {"Sentences", "Lines", "Words"}};

ChartAxes EmptyAxes(const RecordsSummary& summary, const QString& title, UiLanguage language) {
    ChartAxes axes;
    axes.strTitle = title;
    axes.nFirstDay = summary.span.nFirstDay;
    axes.nLastDay = summary.span.nToday;
    axes.strEmpty = InLanguage(language, "이 기간의 기록이 없습니다", "No records in this period");
    return axes;
}

// Rounds up to keep within kMaxPoints: 30 days give 1 day a point, 61 give 2, and 365 give 7,
// which makes 53 points.
int SpanDays(const RecordsSummary& summary) {
    return static_cast<int>(
        std::max<int64_t>(1, (summary.span.Days() + kMaxPoints - 1) / kMaxPoints));
}

/// The x of a span: its middle day.
double SpanX(const RecordsSummary& summary, const DayFigures& span, int nSpanDays) {
    // The last span may be cut short by the period's end. With spans of 7, one starting at day 14
    // gets x 17, but one starting at day 364 of a period ending that day gets 364, not 367.
    const int64_t nLast = std::min(span.nDay + nSpanDays - 1, summary.span.nToday);
    return static_cast<double>(span.nDay - summary.span.nFirstDay) +
           static_cast<double>(nLast - span.nDay) / 2;
}

template <typename Value>
ChartSeries Series(const RecordsSummary& summary, UiLanguage language, size_t nPractice,
                   const QString& what, bool bDashed, Value value) {
    ChartSeries s;
    s.strName = QString::fromUtf8(kPracticeNames[static_cast<int>(language)][nPractice]) + what;
    s.nPractice = nPractice;
    s.bDashed = bDashed;
    const int nSpan = SpanDays(summary);
    for (const DayFigures& span :
         GroupDays(summary.days[nPractice], summary.span.nFirstDay, nSpan)) {
        const double v = value(span);
        // A span without records, or with a negative value, gives no point rather than a drop to
        // zero.
        if (v >= 0 && span.nCount > 0) s.points.emplace_back(SpanX(summary, span, nSpan), v);
    }
    return s;
}

}  // namespace

// Rounds up to 1, 2 or 5 times a power of ten, and to no less than 100: 0 gives 100, 340 gives 500
// and 1200 gives 2000. A value already round, such as 200, stays.
double NiceCeiling(double v) {
    double step = 100;
    while (step * 10 <= v) step *= 10;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (v <= step * factor) return step * factor;
    }
    return step * 10;
}

ChartAxes SpeedChart(const RecordsSummary& summary, UiLanguage language) {
    ChartAxes axes =
        EmptyAxes(summary, InLanguage(language, "타수 (분당)", "Strokes a minute"), language);
    int nTop = 0;
    for (size_t n = 0; n < RecordsSummary::kPractices; ++n) {
        // The legend names each practice once, by its average's line; one note for the dashes.
        axes.series.push_back(Series(summary, language, n, QString(), false,
                                     [](const DayFigures& d) { return double(d.Average()); }));
        axes.series.push_back(Series(summary, language, n, InLanguage(language, " 최고", " best"),
                                     true, [](const DayFigures& d) { return double(d.nBest); }));
        axes.series.back().bInLegend = false;
        // The top comes from the period's best, since the dashed lines show bests and not
        // averages.
        nTop = std::max(nTop, summary.period[n].nBest);
    }
    axes.strDashedNote = InLanguage(language, "점선 최고", "dashed: best");
    axes.yMax = NiceCeiling(nTop);
    axes.nValueLines = 5;  // 20, 40, 100, 200, ... a line
    return axes;
}

ChartAxes AccuracyChart(const RecordsSummary& summary, UiLanguage language) {
    ChartAxes axes = EmptyAxes(summary, InLanguage(language, "정확도", "Accuracy"), language);
    axes.strUnit = QStringLiteral("%");
    // A lowest day of 73 starts the scale at 60 and one of 95 at 80. With no points it stays 100,
    // which the clamp also brings to 80.
    double lowest = 100;
    for (size_t n = 0; n < RecordsSummary::kPractices; ++n) {
        axes.series.push_back(Series(summary, language, n, QString(), false,
                                     [](const DayFigures& d) { return d.Accuracy(); }));
        for (const QPointF& pt : axes.series.back().points) lowest = std::min(lowest, pt.y());
    }
    // Most learners stay above 80 %: start the scale at the nearest 20 below the lowest day.
    axes.yMin = std::clamp(std::floor(lowest / 20) * 20, 0.0, 80.0);
    return axes;
}
