#include "class/TeacherQuery.h"

namespace {

// %1 and %2: the summary read, a day's (daily, day) or a month's (monthly, month).
const char* const kSql = R"sql(
WITH roster AS (
    SELECT l.owner, l.learner, l.last_day, l.test_grade, l.drill_keys, l.drill_weak
    FROM nrgs.learners l JOIN nrgs.members m ON m.role = l.owner
    WHERE ($1 = '' OR m.class = $1)),
practice AS (
    SELECT d.owner, d.learner, sum(d.seconds) AS seconds, sum(d.strokes) AS strokes,
           sum(d.typed) AS typed, sum(d.errors) AS errors, max(d.best) AS best
    FROM nrgs.%1 d JOIN nrgs.members m ON m.role = d.owner
    WHERE ($1 = '' OR m.class = $1) AND d.%2 >= $2::date AND d.%2 < $3::date
    GROUP BY d.owner, d.learner),
stages AS (
    SELECT s.owner, s.learner, count(*) AS passed
    FROM nrgs.passed s JOIN nrgs.members m ON m.role = s.owner
    WHERE ($1 = '' OR m.class = $1) AND s.first_day < $3::date
    GROUP BY s.owner, s.learner)
SELECT r.learner, r.owner, coalesce(p.seconds, 0), coalesce(p.strokes, 0),
       coalesce(p.typed, 0), coalesce(p.errors, 0), coalesce(p.best, 0),
       coalesce(s.passed, 0), coalesce(r.test_grade, ''), coalesce(r.drill_keys, ''),
       coalesce(r.drill_weak, ''), coalesce(r.last_day::text, '')
FROM roster r LEFT JOIN practice p USING (owner, learner) LEFT JOIN stages s USING (owner, learner)
ORDER BY r.learner, r.owner
)sql";

TeacherRow RowOf(const QStringList& v) {
    TeacherRow row;
    row.strLearner = v[0];
    row.strComputer = v[1];
    row.dSeconds = v[2].toDouble();
    row.nStrokes = v[3].toLongLong();
    row.nTyped = v[4].toLongLong();
    row.nErrors = v[5].toLongLong();
    row.nBest = v[6].toInt();
    row.nStages = v[7].toInt();
    row.strGrade = v[8];
    row.strKeys = v[9];
    row.strWeak = v[10];
    row.lastDay = QDate::fromString(v[11], Qt::ISODate);
    return row;
}

}  // namespace

bool LoadTeacherRows(CPgConnection& connection, const QString& cls, const DayRange& range,
                     std::vector<TeacherRow>& rows, QString* pProblem,
                     std::chrono::milliseconds timeout) {
    // A range of whole months (a month, a term) reads the months' sums.
    const bool bMonths = range.from.day() == 1 && range.to.day() == 1;
    const QString sql = QString::fromUtf8(kSql)
                            .arg(QString::fromLatin1(bMonths ? "monthly" : "daily"))
                            .arg(QString::fromLatin1(bMonths ? "month" : "day"));
    const PgResult result =
        connection.Exec(sql,
                        {cls.isNull() ? QStringLiteral("") : cls, range.from.toString(Qt::ISODate),
                         range.to.toString(Qt::ISODate)},
                        timeout);
    if (!result.bOk) {
        if (pProblem) *pProblem = result.strError;
        return false;
    }
    rows.clear();
    for (const QStringList& values : result.rows) rows.push_back(RowOf(values));
    return true;
}
