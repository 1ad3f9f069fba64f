#pragma once
// What one batch of records writes into the records file, inside the caller's transaction:
// the ids it takes (so a record written again is written once) and its rows.
#include <QSqlDatabase>

#include "records/core/RecordBatch.h"

class QSqlError;

/// The records of the batch whose ids the file has not taken yet, into fresh; their ids are
/// taken now.
bool TakeNewIds(QSqlDatabase& db, const RecordBatch& batch, RecordBatch& fresh, QSqlError* pError);
/// The batch's rows: practice records, key sums (added to the day's), words, games, tests.
bool InsertRecords(QSqlDatabase& db, const RecordBatch& batch, QSqlError* pError);
