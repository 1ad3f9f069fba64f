#include "records/WordRecords.h"

#include <QSqlQuery>
#include <QVariant>

#include "records/Query.h"
#include "records/RecordId.h"
#include "records/RecordsDb.h"

namespace {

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
const char* const kAddRunSql =
    "INSERT INTO word_run (at_ms, day, word_set, speed, accuracy, words, uid)"
    " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING";

QVariant Big(int64_t n) { return QVariant::fromValue<qint64>(n); }

bool Run(QSqlQuery& query, const char* sql, const QVariantList& values, QSqlError* pError) {
    QSqlError error;
    if (RunQuery(query, QString::fromUtf8(sql), values, error)) return true;
    *pError = error;
    return false;
}

bool InsertWord(QSqlQuery& query, const WordRecord& w, QSqlError* pError) {
    const int64_t nDay = LocalDay(w.nWhenMs);
    const QString lang = QString::fromStdString(w.strLang);
    const int nMissed = w.nErrors > 0 ? 1 : 0;
    return Run(query, kAddWordDaySql,
               {Big(nDay), lang, w.word, w.nStrokes, w.nTicks, w.nJudged, w.nErrors, nMissed},
               pError) &&
           Run(query, kAddWordTotalSql,
               {lang, w.word, w.nStrokes, w.nTicks, w.nJudged, w.nErrors, nMissed}, pError) &&
           Run(query, kAddDayTotalSql,
               {Big(nDay), static_cast<int>(Practice::kWord), w.nSpeed, w.nSpeed, w.nJudged,
                w.nErrors, w.nTicks},
               pError);
}

}  // namespace

bool InsertWords(QSqlDatabase& db, const WordWrites& writes, QSqlError* pError) {
    QSqlQuery query(db);
    for (const WordRecord& word : writes.words) {
        if (!InsertWord(query, word, pError)) return false;
    }
    for (const WordRunRecord& r : writes.runs) {
        const QVariantList values = {Big(r.nWhenMs),
                                     Big(LocalDay(r.nWhenMs)),
                                     QString::fromStdString(r.strSet),
                                     r.nSpeed,
                                     r.nAccuracy,
                                     r.nWords,
                                     QString::fromStdString(IdOf(r.strId))};
        if (!Run(query, kAddRunSql, values, pError)) return false;
    }
    return true;
}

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
    nBest = query.next() ? query.value(0).toInt() : 0;
    return ReadToEnd(query, error);
}
