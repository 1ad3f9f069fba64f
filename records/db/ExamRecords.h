#pragma once
// Typing tests in the records file: a row per test, the best of each language (of the tests
// that ran their time) and the last, and the tests as a CSV file of their own.
#include <QByteArray>
#include <QSqlError>
#include <optional>
#include <vector>

#include "records/core/ExamRecord.h"

class QSqlDatabase;

bool InsertExam(QSqlDatabase& db, const ExamRecord& exam, QSqlError& error);

/// What the records screen shows of the tests.
struct ExamSummary {
    std::vector<ExamRecord> best;    ///< the highest 정타수 of each language, Korean first
    std::optional<ExamRecord> last;  ///< the latest test, however it ended
};
bool ReadExamSummary(QSqlDatabase& db, ExamSummary& summary, QSqlError& error);

/// Every test, oldest first, as CSV like the records; nRows, when given, gets the rows written.
bool ExamsCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error, int64_t* pRows = nullptr);
