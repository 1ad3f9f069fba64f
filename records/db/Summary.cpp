/*
 * Fills a summary of a span of days from the sums kept in the records file, and regroups daily
 * figures into longer spans. LoadSummary clears the summary and sets its span first, since the
 * three readers take their day range from it and add to what is there. They run in turn and the
 * first failure stops the rest, leaving what was read so far in the summary. Daily rows come out
 * in day order, which GroupDays needs.
 */
#include "records/db/Summary.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "engine/Figures.h"
#include "records/db/Query.h"

namespace {

constexpr int kBestTexts = 50;

// The columns of kDaysSql, in order.
enum DayColumn {
    kDayPractice,
    kDayDay,
    kDayCount,
    kDaySpeedSum,
    kDayBest,
    kDayJudged,
    kDayErrors,
    kDayTicks
};
const char* const kDaysSql =
    "SELECT practice, day, count, speed_sum, best, judged, errors, ticks FROM day_total"
    " WHERE day BETWEEN ? AND ? ORDER BY day";

// The columns of both best-text queries, in order.
enum BestColumn { kBestPractice, kBestTitle, kBestFile, kBestBest, kBestCount };
const char* const kBestAllSql =
    "SELECT practice, title, file, best, count FROM text_total ORDER BY best DESC LIMIT ?";
// A text's title can differ from day to day, so MAX(title) picks one, the greatest in text order
// and not the latest. ORDER BY 4 sorts by the fourth column, the best speed.
const char* const kBestSinceSql =
    "SELECT practice, MAX(title), file, MAX(best), SUM(count) FROM text_day"
    " WHERE day BETWEEN ? AND ? GROUP BY practice, file ORDER BY 4 DESC LIMIT ?";

// A bound day must be a qint64: where int64_t is long, QVariant has no constructor that fits it
// exactly.
QVariant Day(int64_t nDay) { return QVariant::fromValue<qint64>(nDay); }

DayFigures ReadDay(const QSqlQuery& query) {
    DayFigures day;
    day.nDay = query.value(kDayDay).toLongLong();
    day.nCount = query.value(kDayCount).toInt();
    day.nSpeedSum = query.value(kDaySpeedSum).toLongLong();
    day.nBest = query.value(kDayBest).toInt();
    day.nJudged = query.value(kDayJudged).toLongLong();
    day.nErrors = query.value(kDayErrors).toLongLong();
    day.nTicks = query.value(kDayTicks).toLongLong();
    return day;
}

bool ReadDays(QSqlDatabase& db, RecordsSummary& summary, QSqlError& error) {
    QSqlQuery query(db);
    const DaySpan& span = summary.span;
    if (!RunQuery(query, QString::fromUtf8(kDaysSql), {Day(span.nFirstDay), Day(span.nToday)},
                  error))
        return false;
    while (query.next()) {
        const int nPractice =
            PracticeIndex(static_cast<Practice>(query.value(kDayPractice).toInt()));
        if (nPractice < 0) continue;  // a practice of a later version
        const auto nIndex = static_cast<size_t>(nPractice);
        const DayFigures day = ReadDay(query);
        summary.days[nIndex].push_back(day);
        summary.period[nIndex].Add(day);
        // Today's row goes into both sums, so the period's figures include today's.
        if (day.nDay == span.nToday) summary.today[nIndex].Add(day);
    }
    // next() returns false at the last row and on an error alike, so leaving the loop doesn't
    // prove that every row was read.
    return ReadToEnd(query, error);
}

// Key practice counts in the practice time: the time its keys took to strike, pauses left
// out as they are from the keys' speeds.
bool ReadKeyTime(QSqlDatabase& db, RecordsSummary& summary, QSqlError& error) {
    QSqlQuery query(db);
    const DaySpan& span = summary.span;
    if (!RunQuery(query,
                  QStringLiteral("SELECT day, SUM(timed_ms) FROM key_day WHERE day BETWEEN ? AND ?"
                                 " GROUP BY day"),
                  {Day(span.nFirstDay), Day(span.nToday)}, error))
        return false;
    while (query.next()) {
        // Milliseconds become ticks of 10 ms, rounded down for each day: 1,239 ms adds 123 ticks.
        const int64_t nTicks = query.value(1).toLongLong() / 10;
        summary.nKeyTicksPeriod += nTicks;
        if (query.value(0).toLongLong() == span.nToday) summary.nKeyTicksToday += nTicks;
    }
    return ReadToEnd(query, error);
}

bool ReadBest(QSqlDatabase& db, RecordsSummary& summary, QSqlError& error) {
    QSqlQuery query(db);
    const DaySpan& span = summary.span;
    // Everything recorded is read from the totals per text, which need no summing over days; a
    // shorter period has to group the daily rows.
    const bool bRun = span.bAll
                          ? RunQuery(query, QString::fromUtf8(kBestAllSql), {kBestTexts}, error)
                          : RunQuery(query, QString::fromUtf8(kBestSinceSql),
                                     {Day(span.nFirstDay), Day(span.nToday), kBestTexts}, error);
    if (!bRun) return false;
    while (query.next()) {
        TextBest best;
        best.practice = static_cast<Practice>(query.value(kBestPractice).toInt());
        // Rows skipped here have already counted towards the query's limit, so the list can be
        // shorter than kBestTexts.
        if (PracticeIndex(best.practice) < 0) continue;
        best.strTitle = query.value(kBestTitle).toString();
        best.strFile = query.value(kBestFile).toString();
        best.nBest = query.value(kBestBest).toInt();
        best.nCount = query.value(kBestCount).toInt();
        summary.best.push_back(best);
    }
    return ReadToEnd(query, error);
}

}  // namespace

// Empty records add judged characters and ticks but no count, so a day with figures can still have
// a count of 0.
int DayFigures::Average() const { return nCount > 0 ? static_cast<int>(nSpeedSum / nCount) : 0; }

double DayFigures::Accuracy() const { return AccuracyPercent(nJudged, nErrors); }

// Adds sums and counts, never averages, so the average stays weighted by records: one at 100 and
// three summing to 900 give 250. nDay is left as it was.
void DayFigures::Add(const DayFigures& other) {
    nCount += other.nCount;
    nSpeedSum += other.nSpeedSum;
    nBest = std::max(nBest, other.nBest);
    nJudged += other.nJudged;
    nErrors += other.nErrors;
    nTicks += other.nTicks;
}

int PracticeIndex(Practice practice) {
    switch (practice) {
        case Practice::kShort:
            return 0;
        case Practice::kLong:
            return 1;
        case Practice::kWord:
            return 2;
    }
    // Reached by numbers cast from the file that match no known practice; the readers skip such
    // rows.
    return -1;
}

bool ReadFirstRecordedDay(QSqlDatabase& db, std::optional<int64_t>& first, QSqlError& error) {
    QSqlQuery query(db);
    first.reset();
    if (!RunQuery(query,
                  QStringLiteral("SELECT MIN(day) FROM (SELECT MIN(day) AS day FROM day_total"
                                 " UNION ALL SELECT MIN(day) FROM key_day)"),
                  {}, error)) {
        return false;
    }
    // MIN over empty tables still returns one row, holding NULL; first then stays empty. If just
    // one table has rows, the outer MIN ignores the other's NULL.
    if (query.next() && !query.isNull(0)) first = query.value(0).toLongLong();
    return ReadToEnd(query, error);
}

bool LoadSummary(QSqlDatabase& db, const DaySpan& span, RecordsSummary& summary, QSqlError& error) {
    summary = RecordsSummary();
    summary.span = span;
    return ReadDays(db, summary, error) && ReadKeyTime(db, summary, error) &&
           ReadBest(db, summary, error);
}

std::vector<DayFigures> GroupDays(const std::vector<DayFigures>& days, int64_t nFirstDay,
                                  int nSpanDays) {
    std::vector<DayFigures> spans;
    const int64_t nSpan = std::max(1, nSpanDays);
    for (const DayFigures& day : days) {
        // Integer division finds the span's start: with first day 100 and spans of 7, day 115
        // gives 100 + 15 / 7 * 7 = 114. Days must not lie before nFirstDay, as division rounds
        // towards zero.
        const int64_t nStart = nFirstDay + (day.nDay - nFirstDay) / nSpan * nSpan;
        // Only the last span is compared, so days must come in ascending order, or one span would
        // appear twice. Spans without any day get no entry.
        if (spans.empty() || spans.back().nDay != nStart) {
            spans.push_back(DayFigures());
            spans.back().nDay = nStart;
        }
        spans.back().Add(day);
    }
    return spans;
}
