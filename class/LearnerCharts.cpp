#include "class/LearnerCharts.h"

#include <algorithm>

namespace {

// A day's records of each kind: pieces with something to type, their speeds, and the time
// (the typing tests' too, as the class's row counts it).
const char* const kSql = R"sql(
SELECT kind, day::text, count(*) FILTER (WHERE typed > 0),
       coalesce(sum(speed) FILTER (WHERE typed > 0), 0), max(speed), sum(typed), sum(errors),
       sum(seconds)
FROM nrgs.records
WHERE owner = $1 AND learner = $2 AND day >= $3::date AND day <= $4::date
  AND kind IN ('sentence', 'line', 'word', 'keys', 'game', 'test')
GROUP BY kind, day ORDER BY day
)sql";

// The index of RecordsSummary's practices a kind counts in; -1 for the timed kinds.
int PracticeOfKind(const QString& kind) {
    if (kind == QLatin1String("sentence")) return 0;
    if (kind == QLatin1String("line")) return 1;
    if (kind == QLatin1String("word")) return 2;
    return -1;
}

QString IsoDay(int64_t nJulian) { return QDate::fromJulianDay(nJulian).toString(Qt::ISODate); }

void Add(RecordsSummary& summary, const QStringList& v) {
    DayFigures day;
    day.nDay = QDate::fromString(v[1], Qt::ISODate).toJulianDay();
    day.nCount = v[2].toInt();
    day.nSpeedSum = v[3].toLongLong();
    day.nBest = v[4].toInt();
    day.nJudged = v[5].toLongLong();
    day.nErrors = v[6].toLongLong();
    day.nTicks = std::llround(v[7].toDouble() * 100);
    const bool bToday = day.nDay == summary.span.nToday;
    const int nPractice = PracticeOfKind(v[0]);
    if (nPractice >= 0) {
        const auto n = static_cast<size_t>(nPractice);
        summary.days[n].push_back(day);
        summary.period[n].Add(day);
        if (bToday) summary.today[n].Add(day);
    } else if (v[0] == QLatin1String("keys")) {
        summary.nKeyTicksPeriod += day.nTicks;
        if (bToday) summary.nKeyTicksToday += day.nTicks;
    } else if (v[0] == QLatin1String("game")) {
        summary.nGameTicksPeriod += day.nTicks;
        if (bToday) summary.nGameTicksToday += day.nTicks;
    } else {
        summary.nExamTicksPeriod += day.nTicks;
        if (bToday) summary.nExamTicksToday += day.nTicks;
    }
}

}  // namespace

DaySpan ChartSpan(const DayRange& range, QDate today) {
    const QDate last = std::min(range.to.addDays(-1), std::max(today, range.from));
    return {range.from.toJulianDay(), last.toJulianDay(), false};
}

bool LoadLearnerSummary(CPgConnection& connection, const LearnerKey& learner, const DaySpan& span,
                        RecordsSummary& summary, QString* pProblem,
                        std::chrono::milliseconds timeout) {
    const PgResult result = connection.Exec(
        QString::fromUtf8(kSql),
        {learner.strComputer, learner.strLearner, IsoDay(span.nFirstDay), IsoDay(span.nToday)},
        timeout);
    if (!result.bOk) {
        if (pProblem) *pProblem = result.strError;
        return false;
    }
    summary = RecordsSummary();
    summary.span = span;
    for (const QStringList& values : result.rows) Add(summary, values);
    return true;
}
