#pragma once
// Reads the per-key figures of a period from the records, summed over its days.
#include "records/core/KeyFigures.h"
#include "records/db/RecordsPeriod.h"

class QSqlDatabase;
class QSqlError;

/// The keys struck in the days of span. Returns false, with error, when the file cannot be
/// read to the end.
bool LoadKeyFigures(QSqlDatabase& db, const DaySpan& span, KeyFigures& figures, QSqlError& error);
