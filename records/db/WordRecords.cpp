/*
 * Writes finished words and runs to four tables and reads two figures back from them. Each word
 * goes through three prepared upserts, one for its day, one for its total and one for the day's
 * practice figures, while a run becomes a row of its own. InsertWords takes the words first and
 * then the runs, and stops at the first statement that fails, with the error in pError. It opens
 * no transaction, so what was added before a failure goes away only when the caller rolls back.
 * The tallies are read from word_total, the best speed from word_run.
 */
#include "records/db/WordRecords.h"

#include <QSqlQuery>
#include <QVariant>

#include "records/core/RecordId.h"
#include "records/db/Query.h"
#include "records/db/RecordsDb.h"

namespace {

// The 1 is the count of a first row; on a conflict, excluded holds the values just bound. A row
// with count 3 and strokes 12 that meets a word of 4 strokes becomes count 4, strokes 16. The
// conflict target needs a unique index on exactly these three columns.
const char* const kAddWordDaySql =
    "INSERT INTO word_day (day, lang, word, count, strokes, ticks, judged, errors, missed)"
    " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)"
    " ON CONFLICT (day, lang, word) DO UPDATE SET count = count + 1,"
    " strokes = strokes + excluded.strokes, ticks = ticks + excluded.ticks,"
    " judged = judged + excluded.judged, errors = errors + excluded.errors,"
    " missed = missed + excluded.missed";
const char* const kAddWordTotalSql =
    "INSERT INTO word_total (lang, word, count, strokes, ticks, judged, errors, missed)"
    " VALUES (?, ?, 1, ?, ?, ?, ?, ?)"
    " ON CONFLICT (lang, word) DO UPDATE SET count = count + 1,"
    " strokes = strokes + excluded.strokes, ticks = ticks + excluded.ticks,"
    " judged = judged + excluded.judged, errors = errors + excluded.errors,"
    " missed = missed + excluded.missed";
// The records screen's per-day figures: a word counts as a line of its own practice.
const char* const kAddDayTotalSql =
    "INSERT INTO day_total (day, practice, count, speed_sum, best, judged, errors, ticks)"
    " VALUES (?, ?, 1, ?, ?, ?, ?, ?)"
    " ON CONFLICT (day, practice) DO UPDATE SET count = count + 1,"
    " speed_sum = speed_sum + excluded.speed_sum, best = MAX(best, excluded.best),"
    " judged = judged + excluded.judged, errors = errors + excluded.errors,"
    " ticks = ticks + excluded.ticks";
// A uid already stored leaves its row as it is, and the statement still succeeds, so the same run
// written twice counts once.
const char* const kAddRunSql =
    "INSERT INTO word_run (at_ms, day, word_set, speed, accuracy, words, uid)"
    " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING";

// Where int64_t is long, QVariant has no constructor that fits it unambiguously; qint64 is a type
// it holds directly.
QVariant Big(int64_t n) { return QVariant::fromValue<qint64>(n); }

// A statement prepared once and run for many rows.
class CStatement {
public:
    // A failed prepare is remembered, and Run then returns false without running anything. pError
    // is written through on failure, so it must not be null and must outlive the statement.
    CStatement(QSqlDatabase& db, const char* sql, QSqlError* pError)
        : m_query(db), m_pError(pError) {
        m_bOk = m_query.prepare(QString::fromUtf8(sql));
        if (!m_bOk) *m_pError = m_query.lastError();
    }
    // Values go to the placeholders by position, so their order must be that of the SQL. After a
    // failure every later call returns false at once, which keeps this statement's first error.
    bool Run(const QVariantList& values) {
        if (!m_bOk) return false;
        for (const QVariant& value : values) m_query.addBindValue(value);
        m_bOk = m_query.exec();
        if (!m_bOk) *m_pError = m_query.lastError();
        return m_bOk;
    }

private:
    QSqlQuery m_query;
    QSqlError* m_pError;
    bool m_bOk;
};

bool InsertWordList(QSqlDatabase& db, const std::vector<WordRecord>& words, QSqlError* pError) {
    CStatement day(db, kAddWordDaySql, pError), total(db, kAddWordTotalSql, pError),
        dayTotal(db, kAddDayTotalSql, pError);
    for (const WordRecord& w : words) {
        const int64_t nDay = LocalDay(w.nWhenMs);
        const QString lang = QString::fromStdString(w.strLang);
        // A word with 3 errors adds 3 to errors but 1 to missed, so missed counts words and can be
        // set against count.
        const int nMissed = w.nErrors > 0 ? 1 : 0;
        // The speed is bound twice, for speed_sum and for best. Words at 200 and 300 on one day
        // give count 2, speed_sum 500 and best 300, from which the average of 250 follows.
        if (!day.Run(
                {Big(nDay), lang, w.word, w.nStrokes, w.nTicks, w.nJudged, w.nErrors, nMissed}) ||
            !total.Run({lang, w.word, w.nStrokes, w.nTicks, w.nJudged, w.nErrors, nMissed}) ||
            !dayTotal.Run({Big(nDay), static_cast<int>(Practice::kWord), w.nSpeed, w.nSpeed,
                           w.nJudged, w.nErrors, w.nTicks})) {
            return false;
        }
    }
    return true;
}

}  // namespace

// An empty list prepares no statement; with both empty the database is not touched and the result
// is true.
bool InsertWords(QSqlDatabase& db, const WordWrites& writes, QSqlError* pError) {
    if (!writes.words.empty() && !InsertWordList(db, writes.words, pError)) return false;
    if (writes.runs.empty()) return true;
    CStatement run(db, kAddRunSql, pError);
    for (const WordRunRecord& r : writes.runs) {
        if (!run.Run({Big(r.nWhenMs), Big(LocalDay(r.nWhenMs)), QString::fromStdString(r.strSet),
                      r.nSpeed, r.nAccuracy, r.nWords, QString::fromStdString(IdOf(r.strId))})) {
            return false;
        }
    }
    return true;
}

// Rows are appended to tallies, which is not cleared first; after a failure part way, those
// already read stay in it.
bool LoadWordTallies(QSqlDatabase& db, const std::string& lang, std::vector<WordTally>& tallies,
                     QSqlError& error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!RunQuery(query,
                  QStringLiteral("SELECT word, count, strokes, ticks, missed FROM word_total"
                                 " WHERE lang = ?"),
                  {QString::fromStdString(lang)}, error))
        return false;
    while (query.next()) {
        tallies.push_back({query.value(0).toString(), query.value(1).toLongLong(),
                           query.value(2).toLongLong(), query.value(3).toLongLong(),
                           query.value(4).toLongLong()});
    }
    // next() returns false at the end and on an error alike, so leaving the loop proves nothing
    // and ReadToEnd gives the result.
    return ReadToEnd(query, error);
}

bool LoadBestWordRun(QSqlDatabase& db, const std::string& set, int nMinAccuracy, int& nBest,
                     QSqlError& error) {
    QSqlQuery query(db);
    if (!RunQuery(query,
                  QStringLiteral("SELECT MAX(speed) FROM word_run WHERE word_set = ?"
                                 " AND accuracy >= ?"),
                  {QString::fromStdString(set), nMinAccuracy}, error))
        return false;
    // MAX over no matching runs still yields one row, holding NULL, which toInt() turns into 0. If
    // the query cannot run, nBest keeps its old value.
    nBest = query.next() ? query.value(0).toInt() : 0;
    return ReadToEnd(query, error);
}
