#pragma once
// The records as a CSV file for spreadsheets: UTF-8 with a byte order mark (so
// spreadsheet programs take it as UTF-8), a header row, one row per record, oldest first.
#include <QByteArray>

class QSqlDatabase;

/// Returns false when the file cannot be read.
bool RecordsCsv(QSqlDatabase& db, QByteArray& csv);
