#pragma once
// Reads the per-key figures of a period from the records, summed over its days.
#include <cstdint>

#include "records/KeyFigures.h"

class QSqlDatabase;

/// The days nFirstDay to nToday, Julian days (0 to nToday: everything recorded). Returns
/// false when the file cannot be read.
bool LoadKeyFigures(QSqlDatabase& db, int64_t nFirstDay, int64_t nToday, KeyFigures& figures);
