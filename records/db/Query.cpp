/*
 * Runs a statement through prepare, bind and exec, and afterwards tells a finished read from a
 * broken one by the query's last error.
 */
#include "records/db/Query.h"

#include <QSqlQuery>

bool RunQuery(QSqlQuery& query, const QString& sql, const QVariantList& values, QSqlError& error) {
    // Must precede exec; callers can then only step forward.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        error = query.lastError();
        return false;
    }
    for (const QVariant& value : values) query.addBindValue(value);
    if (query.exec()) return true;
    error = query.lastError();
    return false;
}

bool ReadToEnd(const QSqlQuery& query, QSqlError& error) {
    if (!query.lastError().isValid()) return true;
    error = query.lastError();
    return false;
}
