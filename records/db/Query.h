#pragma once
// Statements on the records file, every step checked: a failure to prepare, to run or to read
// to the end comes back as an error like any other.
#include <QSqlError>
#include <QString>
#include <QVariantList>

class QSqlQuery;

/// Prepares sql, binds values in order and runs it; on failure error says why.
bool RunQuery(QSqlQuery& query, const QString& sql, const QVariantList& values, QSqlError& error);
/// Called once next() has returned false: false, with error, when the rows stopped at an
/// error (a damaged file) rather than at their end.
bool ReadToEnd(const QSqlQuery& query, QSqlError& error);
