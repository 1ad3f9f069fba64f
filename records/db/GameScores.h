#pragma once
// The falling-words game's scores in the records file: a row per finished game, the best
// of all and the best of each word set.
#include <QSqlError>
#include <vector>

#include "records/core/GameScore.h"

class CRecorder;
class QSqlDatabase;

bool InsertGameScore(QSqlDatabase& db, const GameScore& score, QSqlError& error);
/// The nMost best scores, the highest first (the earlier of two equal ones first).
bool ReadBestGameScores(QSqlDatabase& db, int nMost, std::vector<GameScore>& best,
                        QSqlError& error);
/// The best score of each word set played, by the set's key.
bool ReadBestPerGameSet(QSqlDatabase& db, std::vector<GameScore>& best, QSqlError& error);

/// Keeps a finished game's score in the records and gives the nMost best. When the records
/// cannot be read now (none, off, or held by another copy) it gives the score alone; a held
/// file gets the score later, like any record, or at the next start.
std::vector<GameScore> KeepGameScore(CRecorder* pRecorder, const GameScore& score, int nMost);
