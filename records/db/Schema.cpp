#include "records/db/Schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace {

// Migration n brings version n to n + 1, one statement at a time. Append new ones; never
// change what a published one does (its wording may be made clearer, its effect stays).
using Migration = std::vector<const char*>;
const std::vector<Migration> kMigrations = {
    {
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
        " empty INTEGER NOT NULL)",
        // Sums per day, per text and day, and per text, kept up by the trigger below, so
        // the records screen reads a few thousand rows however many records there are.
        "CREATE TABLE day_total ("
        " day INTEGER NOT NULL, practice INTEGER NOT NULL,"
        " count INTEGER NOT NULL, speed_sum INTEGER NOT NULL, best INTEGER NOT NULL,"
        " judged INTEGER NOT NULL, errors INTEGER NOT NULL, ticks INTEGER NOT NULL,"
        " PRIMARY KEY (day, practice)) WITHOUT ROWID",
        "CREATE TABLE text_day ("
        " day INTEGER NOT NULL, practice INTEGER NOT NULL, file TEXT NOT NULL,"
        " title TEXT NOT NULL, best INTEGER NOT NULL, count INTEGER NOT NULL,"
        " PRIMARY KEY (day, practice, file)) WITHOUT ROWID",
        "CREATE TABLE text_total ("
        " practice INTEGER NOT NULL, file TEXT NOT NULL,"
        " title TEXT NOT NULL, best INTEGER NOT NULL, count INTEGER NOT NULL,"
        " PRIMARY KEY (practice, file)) WITHOUT ROWID",
        "CREATE TRIGGER record_sums AFTER INSERT ON record BEGIN"
        " INSERT INTO day_total (day, practice, count, speed_sum, best, judged, errors, ticks)"
        "  VALUES (NEW.day, NEW.practice, NEW.empty = 0,"
        "  CASE WHEN NEW.empty THEN 0 ELSE NEW.speed END, CASE WHEN NEW.empty THEN 0 ELSE "
        "NEW.speed END,"
        "  NEW.judged, NEW.errors, NEW.ticks)"
        "  ON CONFLICT (day, practice) DO UPDATE SET count = count + excluded.count,"
        "  speed_sum = speed_sum + excluded.speed_sum, best = MAX(best, excluded.best),"
        "  judged = judged + excluded.judged, errors = errors + excluded.errors,"
        "  ticks = ticks + excluded.ticks;"
        " INSERT INTO text_day (day, practice, file, title, best, count) SELECT NEW.day, "
        "NEW.practice, NEW.file, NEW.title, NEW.speed, 1"
        "  WHERE NEW.empty = 0"
        "  ON CONFLICT (day, practice, file) DO UPDATE SET best = MAX(best, excluded.best),"
        "  count = count + 1, title = excluded.title;"
        " INSERT INTO text_total (practice, file, title, best, count) SELECT NEW.practice, "
        "NEW.file, NEW.title, NEW.speed, 1"
        "  WHERE NEW.empty = 0"
        "  ON CONFLICT (practice, file) DO UPDATE SET best = MAX(best, excluded.best),"
        "  count = count + 1, title = excluded.title;"
        " END",
    },
    {
        // Key-position practice: per local day, layout and key expected, the presses, the
        // wrong ones, and the time to strike summed over the strikes that were timed.
        "CREATE TABLE key_day ("
        " day INTEGER NOT NULL, layout TEXT NOT NULL, key TEXT NOT NULL,"
        " strikes INTEGER NOT NULL, wrong INTEGER NOT NULL,"
        " timed_ms INTEGER NOT NULL, timed INTEGER NOT NULL,"
        " PRIMARY KEY (day, layout, key)) WITHOUT ROWID",
    },
    {
        // Word practice: per local day, language and word, and per language and word over
        // all days, the times finished, strokes, ticks, characters judged, errors and the
        // times finished with an error; and a row per finished run of a word set.
        "CREATE TABLE word_day ("
        " day INTEGER NOT NULL, lang TEXT NOT NULL, word TEXT NOT NULL,"
        " count INTEGER NOT NULL, strokes INTEGER NOT NULL, ticks INTEGER NOT NULL,"
        " judged INTEGER NOT NULL, errors INTEGER NOT NULL, missed INTEGER NOT NULL,"
        " PRIMARY KEY (day, lang, word)) WITHOUT ROWID",
        "CREATE TABLE word_total ("
        " lang TEXT NOT NULL, word TEXT NOT NULL,"
        " count INTEGER NOT NULL, strokes INTEGER NOT NULL, ticks INTEGER NOT NULL,"
        " judged INTEGER NOT NULL, errors INTEGER NOT NULL, missed INTEGER NOT NULL,"
        " PRIMARY KEY (lang, word)) WITHOUT ROWID",
        "CREATE TABLE word_run ("
        " id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, day INTEGER NOT NULL,"
        " word_set TEXT NOT NULL, speed INTEGER NOT NULL, accuracy INTEGER NOT NULL,"
        " words INTEGER NOT NULL)",
        "CREATE INDEX word_run_set ON word_run (word_set, speed)",
    },
    {
        // The falling-words game: a row per finished game, by the word set played.
        "CREATE TABLE game_score ("
        " id INTEGER PRIMARY KEY,"
        " at_ms INTEGER NOT NULL,"  // wall clock, ms since 1970 UTC
        " day INTEGER NOT NULL,"    // the local date it ended, as a Julian day
        " word_set TEXT NOT NULL,"
        " score INTEGER NOT NULL, level INTEGER NOT NULL, words INTEGER NOT NULL,"
        " speed INTEGER NOT NULL, accuracy INTEGER NOT NULL)",
        "CREATE INDEX game_score_best ON game_score (score DESC)",
    },
    {
        // Every record carries the id it was made with (random, unique wherever it goes: a
        // school's server keeps the same); the rows of earlier versions get one each.
        "ALTER TABLE record ADD COLUMN uid TEXT",
        "UPDATE record SET uid = lower(hex(randomblob(16)))",
        "CREATE UNIQUE INDEX record_uid ON record (uid)",
        "ALTER TABLE word_run ADD COLUMN uid TEXT",
        "UPDATE word_run SET uid = lower(hex(randomblob(16)))",
        "CREATE UNIQUE INDEX word_run_uid ON word_run (uid)",
        "ALTER TABLE game_score ADD COLUMN uid TEXT",
        "UPDATE game_score SET uid = lower(hex(randomblob(16)))",
        "CREATE UNIQUE INDEX game_score_uid ON game_score (uid)",
        // The ids of the waiting file's lines written here, taken in the same transaction as
        // their rows: a line found again (the file outlived their write) is not taken twice.
        "CREATE TABLE taken (id TEXT PRIMARY KEY) WITHOUT ROWID",
    },
    {
        // The typing test: a row per test, its figures as shown, the grade awarded, the
        // counts behind them, the passages given, whether it ended early because the
        // learner left the window, and its id, as every record has.
        "CREATE TABLE exam ("
        " id INTEGER PRIMARY KEY,"
        " at_ms INTEGER NOT NULL,"  // wall clock when it ended, ms since 1970 UTC
        " day INTEGER NOT NULL,"    // its local date, as a Julian day
        " lang TEXT NOT NULL, minutes INTEGER NOT NULL,"
        " speed INTEGER NOT NULL, correct_speed INTEGER NOT NULL, accuracy REAL NOT NULL,"
        " wpm INTEGER NOT NULL, net_wpm INTEGER NOT NULL, grade TEXT NOT NULL,"
        " strokes INTEGER NOT NULL, correct_strokes INTEGER NOT NULL,"
        " typed INTEGER NOT NULL, correct INTEGER NOT NULL,"
        " passages TEXT NOT NULL, left_window INTEGER NOT NULL, uid TEXT NOT NULL)",
        "CREATE INDEX exam_best ON exam (lang, correct_speed DESC)",
        "CREATE UNIQUE INDEX exam_uid ON exam (uid)",
    },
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
    for (const char* sql : kMigrations[static_cast<size_t>(nVersion)]) {
        if (!Exec(query, QString::fromUtf8(sql), pError)) return MigrateResult::Failed;
    }
    const QString setVersion = QStringLiteral("PRAGMA user_version = %1").arg(nVersion + 1);
    return Exec(query, setVersion, pError) ? MigrateResult::Ok : MigrateResult::Failed;
}

}  // namespace

int CurrentSchemaVersion() { return static_cast<int>(kMigrations.size()); }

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
