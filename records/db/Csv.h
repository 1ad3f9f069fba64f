#pragma once
// The records as a CSV file for spreadsheets: UTF-8 with a byte order mark (so spreadsheet
// programs take it as UTF-8), a header row, one row per record, oldest first. Made a few
// rows at a time, so a long export can show its progress and be cancelled.
#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <cstdint>

class QSqlDatabase;
class QSqlError;

/// One cell: in double quotes when it holds a separator, a quote or a line break; a text
/// that a spreadsheet would take for a formula (beginning with =, +, -, @ or a tab) begins
/// with an apostrophe, so it shows as the text it is.
QString CsvCell(const QString& text);

class CCsvRows {
public:
    /// Starts reading the records of db; false, with error, when they cannot be read.
    bool Start(QSqlDatabase& db, QSqlError& error);
    /// Appends the next rows, at most nRows (the byte order mark and the header first), to
    /// csv. False, with error, when reading stopped at an error before the end.
    bool Next(int nRows, QByteArray& csv, QSqlError& error);
    bool AtEnd() const { return m_bAtEnd; }
    /// The records there were when the export started, and the rows written so far.
    int64_t Total() const { return m_nTotal; }
    int64_t Written() const { return m_nWritten; }

private:
    QSqlQuery m_query;
    int64_t m_nTotal = 0;
    int64_t m_nWritten = 0;
    bool m_bHeader = false;
    bool m_bAtEnd = false;
};

/// Every record at once; false, with error, when they could not all be read.
bool RecordsCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error);

/// The per-key figures of key-position practice, a row per day, layout and key, as CSV like
/// the records; nRows, when given, gets the rows written. False, with error, when they
/// could not all be read.
bool KeyDaysCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error, int64_t* pRows = nullptr);
/// Word practice's sums as a CSV file of their own: a row per day, language and word, with
/// the times typed, strokes, time, speed, characters judged, errors and the times missed.
bool WordDaysCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error, int64_t* pRows = nullptr);
