/*
 * Stores game scores and reads back the best ones, overall or one for each word set. Both reads
 * select the same seven columns in the same order, because ReadScores takes them by position.
 * KeepGameScore joins the two sides: it queues a new score with the recorder, then reads the best
 * list through it.
 */
#include "records/db/GameScores.h"

#include <QSqlQuery>

#include "records/core/RecordId.h"
#include "records/db/Query.h"
#include "records/db/Recorder.h"
#include "records/db/RecordsDb.h"

namespace {

// Appends to scores without emptying it, so a caller that may read twice has to clear it first.
bool ReadScores(QSqlQuery& query, std::vector<GameScore>& scores, QSqlError& error) {
    while (query.next()) {
        GameScore score;
        score.set = query.value(0).toString();
        score.nScore = query.value(1).toInt();
        score.nLevel = query.value(2).toInt();
        score.nWords = query.value(3).toInt();
        score.nSpeed = query.value(4).toInt();
        score.nAccuracy = query.value(5).toInt();
        score.nAtMs = query.value(6).toLongLong();
        scores.push_back(score);
    }
    return ReadToEnd(query, error);
}

}  // namespace

bool InsertGameScore(QSqlDatabase& db, const GameScore& score, QSqlError& error) {
    QSqlQuery query(db);
    return RunQuery(
        query,
        QStringLiteral("INSERT INTO game_score (at_ms, day, word_set, score, level,"
                       " words, speed, accuracy, uid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (uid) DO NOTHING"),
        {qint64(score.nAtMs), qint64(LocalDay(score.nAtMs)), score.set, score.nScore, score.nLevel,
         score.nWords, score.nSpeed, score.nAccuracy, QString::fromStdString(IdOf(score.strId))},
        error);
}

// Equal scores are listed by id, the one stored first ahead.
bool ReadBestGameScores(QSqlDatabase& db, int nMost, std::vector<GameScore>& best,
                        QSqlError& error) {
    QSqlQuery query(db);
    return RunQuery(query,
                    QStringLiteral("SELECT word_set, score, level, words, speed, accuracy, at_ms"
                                   " FROM game_score ORDER BY score DESC, id LIMIT ?"),
                    {nMost}, error) &&
           ReadScores(query, best, error);
}

// With no scores stored, the grouping gives no rows at all; MAX without it would give one row of
// nulls.
bool ReadBestPerGameSet(QSqlDatabase& db, std::vector<GameScore>& best, QSqlError& error) {
    QSqlQuery query(db);
    // SQLite takes the other columns from the row that gives MAX(score).
    return RunQuery(query,
                    QStringLiteral("SELECT word_set, MAX(score), level, words, speed, accuracy,"
                                   " at_ms FROM game_score GROUP BY word_set ORDER BY word_set"),
                    {}, error) &&
           ReadScores(query, best, error);
}

std::vector<GameScore> KeepGameScore(CRecorder* pRecorder, const GameScore& score, int nMost) {
    // Without a recorder nothing is stored, and the list is just this score.
    if (!pRecorder) return {score};
    // Queued like every record: a file another copy holds gets it later, or at the next start.
    pRecorder->AddGameScore(score);
    std::vector<GameScore> best;
    const DbStatus status = pRecorder->Read([&](QSqlDatabase& db, QSqlError& error) {
        // Emptied on each call, since rows left from an earlier try would be listed twice.
        best.clear();
        return ReadBestGameScores(db, nMost, best, error);
    });
    // Whatever was read before a failure is dropped in favour of the new score alone. After a good
    // read the new score may be absent, as when nMost better ones exist.
    if (status != DbStatus::kOk) return {score};
    return best;
}
