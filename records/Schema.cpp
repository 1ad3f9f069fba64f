#include "records/Schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <iterator>

namespace {

// Migration n brings version n to n + 1. Append new ones; never change a published one.
const char* const kMigrations[] = {
    "CREATE TABLE record ("
    " id INTEGER PRIMARY KEY,"
    " at_ms INTEGER NOT NULL,"  // wall clock, ms since 1970 UTC
    " day INTEGER NOT NULL,"    // the local date it finished, as a Julian day
    " practice INTEGER NOT NULL,"
    " title TEXT NOT NULL,"
    " file TEXT NOT NULL,"
    " strokes INTEGER NOT NULL,"
    " ticks INTEGER NOT NULL,"
    " speed INTEGER NOT NULL,"
    " judged INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " empty INTEGER NOT NULL);"
    "CREATE INDEX record_day ON record(day, practice);",
};

bool Exec(QSqlQuery& query, const QString& sql, QSqlError* pError) {
    if (query.exec(sql)) return true;
    if (pError) *pError = query.lastError();
    return false;
}

int ReadVersion(QSqlQuery& query, QSqlError* pError) {
    if (!Exec(query, QStringLiteral("PRAGMA user_version"), pError) || !query.next()) return -1;
    return query.value(0).toInt();
}

// One migration, if one is due: the version is read again inside the write transaction,
// so a second copy of the program migrating at the same moment does not repeat it.
MigrateResult StepInTransaction(QSqlQuery& query, bool& bDone, QSqlError* pError) {
    const int nVersion = ReadVersion(query, pError);
    if (nVersion < 0) return MigrateResult::Failed;
    if (nVersion > CurrentSchemaVersion()) return MigrateResult::TooNew;
    bDone = nVersion == CurrentSchemaVersion();
    if (bDone) return MigrateResult::Ok;
    // The driver runs one statement per exec.
    const QStringList statements =
        QString::fromUtf8(kMigrations[nVersion]).split(u';', Qt::SkipEmptyParts);
    for (const QString& sql : statements) {
        if (!Exec(query, sql, pError)) return MigrateResult::Failed;
    }
    const QString setVersion = QStringLiteral("PRAGMA user_version = %1").arg(nVersion + 1);
    return Exec(query, setVersion, pError) ? MigrateResult::Ok : MigrateResult::Failed;
}

}  // namespace

int CurrentSchemaVersion() { return static_cast<int>(std::size(kMigrations)); }

MigrateResult Migrate(QSqlDatabase& db, QSqlError* pError) {
    QSqlQuery query(db);
    // Reading first keeps an up-to-date file from taking the write lock at all.
    const int nVersion = ReadVersion(query, pError);
    if (nVersion < 0) return MigrateResult::Failed;
    if (nVersion > CurrentSchemaVersion()) return MigrateResult::TooNew;
    for (bool bDone = nVersion == CurrentSchemaVersion(); !bDone;) {
        if (!Exec(query, QStringLiteral("BEGIN IMMEDIATE"), pError)) return MigrateResult::Failed;
        const MigrateResult result = StepInTransaction(query, bDone, pError);
        if (result != MigrateResult::Ok) {
            query.exec(QStringLiteral("ROLLBACK"));
            return result;
        }
        if (!Exec(query, QStringLiteral("COMMIT"), pError)) return MigrateResult::Failed;
    }
    return MigrateResult::Ok;
}
