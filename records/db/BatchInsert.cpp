/*
 * Writes a batch into the records file in two steps, both on the caller's connection, leaving
 * commit and rollback to the caller. TakeNewIds claims the ids in the table taken and copies the
 * rows whose id was new into fresh. InsertRecords writes whatever rows it is given, so it should
 * be given fresh: key sums are added to stored ones and would count twice if written again.
 */
#include "records/db/BatchInsert.h"

#include <QSqlError>
#include <QSqlQuery>

#include "records/core/RecordId.h"
#include "records/db/ExamRecords.h"
#include "records/db/GameScores.h"
#include "records/db/RecordsDb.h"
#include "records/db/WordRecords.h"

namespace {

// The values are bound in the order the statements name their columns.
const char* const kInsertRecordSql =
    "INSERT INTO record (at_ms, day, practice, title, file, strokes, ticks, speed, judged, errors,"
    " empty, uid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING";
// In a conflict, excluded is the row that could not be inserted: 10 strikes stored and 5 in
// excluded make 15. The table gets no uid, so nothing in this statement can recognise a row that
// was added before.
const char* const kAddKeySql =
    "INSERT INTO key_day (day, layout, key, strikes, wrong, timed_ms, timed)"
    " VALUES (?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (day, layout, key) DO UPDATE SET strikes = strikes + excluded.strikes,"
    " wrong = wrong + excluded.wrong, timed_ms = timed_ms + excluded.timed_ms,"
    " timed = timed + excluded.timed";

void BindRecord(QSqlQuery& query, const PracticeRecord& r) {
    query.addBindValue(QVariant::fromValue<qint64>(r.nWhenMs));
    query.addBindValue(QVariant::fromValue<qint64>(LocalDay(r.nWhenMs)));
    query.addBindValue(static_cast<int>(r.practice));
    query.addBindValue(QString::fromStdString(r.strTitle));
    query.addBindValue(QString::fromStdString(r.strFile));
    for (int n : {r.nStrokes, r.nTicks, r.nSpeed, r.nJudged, r.nErrors}) query.addBindValue(n);
    query.addBindValue(r.bEmpty ? 1 : 0);
    query.addBindValue(QString::fromStdString(IdOf(r.strId)));
}

void BindKeyTally(QSqlQuery& query, const KeyDayTally& row) {
    query.addBindValue(QVariant::fromValue<qint64>(row.nDay));
    query.addBindValue(QString::fromStdString(row.strLayout));
    query.addBindValue(QString(QLatin1Char(row.key)));
    for (int64_t n : {row.tally.nStrikes, row.tally.nWrong, row.tally.nTimedMs, row.tally.nTimed})
        query.addBindValue(QVariant::fromValue<qint64>(n));
}

}  // namespace

bool TakeNewIds(QSqlDatabase& db, const RecordBatch& batch, RecordBatch& fresh, QSqlError* pError) {
    QSqlQuery query(db);
    if (!query.prepare(
            QStringLiteral("INSERT INTO taken (id) VALUES (?) ON CONFLICT DO NOTHING"))) {
        *pError = query.lastError();
        return false;
    }
    // After the first failure bOk stays false and the remaining lists are passed over, so
    // lastError still tells of the statement that failed.
    bool bOk = true;
    const auto take = [&](const auto& from, auto& to) {
        for (auto it = from.begin(); bOk && it != from.end(); ++it) {
            query.addBindValue(QString::fromStdString(it->strId));
            bOk = query.exec();
            // A conflict is no error but changes no row, so one affected row means the id was new.
            // An id that stands twice in the batch is copied the first time only.
            if (bOk && query.numRowsAffected() == 1) to.push_back(*it);
        }
    };
    take(batch.records, fresh.records);
    take(batch.keys, fresh.keys);
    take(batch.words.words, fresh.words.words);
    take(batch.words.runs, fresh.words.runs);
    take(batch.games, fresh.games);
    take(batch.exams, fresh.exams);
    if (!bOk) *pError = query.lastError();
    return bOk;
}

// Stops at the first error and leaves the rows already written for the caller's transaction to
// undo.
bool InsertRecords(QSqlDatabase& db, const RecordBatch& batch, QSqlError* pError) {
    QSqlQuery query(db);
    bool bOk = true;
    // Prepared once and run for each row; binding starts again at the first placeholder after each
    // exec. The same query object is then prepared anew for the key sums.
    if (!batch.records.empty()) bOk = query.prepare(QString::fromUtf8(kInsertRecordSql));
    for (auto it = batch.records.begin(); bOk && it != batch.records.end(); ++it) {
        BindRecord(query, *it);
        bOk = query.exec();
    }
    if (bOk && !batch.keys.empty()) bOk = query.prepare(QString::fromUtf8(kAddKeySql));
    for (auto it = batch.keys.begin(); bOk && it != batch.keys.end(); ++it) {
        BindKeyTally(query, *it);
        bOk = query.exec();
    }
    if (!bOk) {
        *pError = query.lastError();
        return false;
    }
    if (!batch.words.IsEmpty() && !InsertWords(db, batch.words, pError)) return false;
    for (const GameScore& game : batch.games) {
        if (!InsertGameScore(db, game, *pError)) return false;
    }
    for (const ExamRecord& exam : batch.exams) {
        if (!InsertExam(db, exam, *pError)) return false;
    }
    return true;
}
