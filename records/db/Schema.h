#pragma once
// The records file's tables, and the migrations that bring any earlier version up to date.
#include <QString>

class QSqlDatabase;
class QSqlError;

/// The version a fully migrated file carries (PRAGMA user_version).
int CurrentSchemaVersion();

enum class MigrateResult { Ok, Failed, TooNew };

/// Brings the file to the current version, one migration per transaction. On Failed,
/// pError tells why.
MigrateResult Migrate(QSqlDatabase& db, QSqlError* pError);
