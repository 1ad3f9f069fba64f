#include "records/db/RecordsDb.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "platform/Clock.h"
#include "records/db/BatchInsert.h"
#include "records/db/Query.h"
#include "records/db/Schema.h"

namespace {

// SQLite's primary result codes. The driver turns extended codes on (SQLITE_BUSY_SNAPSHOT is
// 517, SQLITE_READONLY_DBMOVED 1032): the primary code is the low byte.
enum : int {
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteReadOnly = 8,
    kSqliteIoErr = 10,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCantOpen = 14,
    kSqlitePerm = 3,
    kSqliteNotADb = 26,
};

QString NewConnectionName() {
    static QAtomicInt s_nNext;
    return QStringLiteral("nrgs-records-%1").arg(s_nNext.fetchAndAddRelaxed(1));
}

// records.db -> records-damaged-20261215-080102.db (-2, -3, ... when taken).
QString AsideName(const QString& strPath) {
    const QFileInfo info(strPath);
    const QString stamp = QDateTime::fromMSecsSinceEpoch(CurrentClock().WallMs())
                              .toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base =
        info.path() + u'/' + info.completeBaseName() + QStringLiteral("-damaged-") + stamp;
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString name = base + suffix;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal"));
         ++n) {
        name = base + u'-' + QString::number(n) + suffix;
    }
    return name;
}

bool ExecPragma(QSqlDatabase& db, const QString& sql, QSqlError* pError) {
    QSqlQuery query(db);
    if (query.exec(sql)) return true;
    *pError = query.lastError();
    return false;
}

// Whether a file in WAL mode (bytes 18 and 19 of its header are 2): switching another file
// to it writes its header.
bool IsInWalMode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

bool ProbeReadOnly(QSqlDatabase& probe, const QString& path, QSqlError& error) {
    QSqlQuery query(probe);
    if (!RunQuery(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {},
                  error)) {
        return false;
    }
    QStringList tables;
    while (query.next()) tables << query.value(0).toString();
    if (!ReadToEnd(query, error)) return false;
    for (const QString& table : tables) {
        const QString sql = QStringLiteral("SELECT * FROM \"%1\" LIMIT 1")
                                .arg(QString(table).replace(u'"', QStringLiteral("\"\"")));
        if (!RunQuery(query, sql, {}, error)) return false;
        query.next();
        if (!ReadToEnd(query, error)) return false;
    }
    // A file in WAL mode at the current version opens without a write: its first pages will
    // do. One still to be brought up to date is written at once, a step a transaction, so it
    // is read whole first: a damaged one is then moved aside as it was.
    if (!RunQuery(query, QStringLiteral("PRAGMA user_version"), {}, error)) return false;
    const bool bCurrent = query.next() && query.value(0).toInt() == CurrentSchemaVersion();
    if (!ReadToEnd(query, error)) return false;
    if (bCurrent && IsInWalMode(path)) return true;
    if (!RunQuery(query, QStringLiteral("PRAGMA quick_check"), {}, error)) return false;
    if (query.next() && query.value(0).toString() != QStringLiteral("ok")) {
        error = QSqlError(QString(), query.value(0).toString(), QSqlError::StatementError,
                          QString::number(kSqliteCorrupt));
        return false;
    }
    return ReadToEnd(query, error);
}

// Reads the file through a connection that cannot write: its tables' first pages, and every
// page of a file not yet in WAL mode or not yet up to date. A damaged file is found before
// anything touches it.
bool IsDamaged(const QString& path, const QString& connection) {
    if (!QFileInfo(path).isFile()) return false;
    const QString name = connection + QStringLiteral("-probe");
    bool bDamaged = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(path);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlError error;
        if (!probe.open())
            error = probe.lastError();
        else
            ProbeReadOnly(probe, path, error);
        bDamaged = ClassifyFailure(error) == DbFailure::kDamaged;
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return bDamaged;
}

}  // namespace

DbFailure ClassifyFailure(const QSqlError& error) {
    switch (error.nativeErrorCode().toInt() & 0xFF) {
        case kSqliteCorrupt:
        case kSqliteNotADb:
            return DbFailure::kDamaged;
        case kSqliteBusy:
        case kSqliteLocked:
            return DbFailure::kBusy;
        case kSqliteFull:
            return DbFailure::kFull;
        case kSqliteReadOnly:
        case kSqliteCantOpen:
        case kSqlitePerm:
        case kSqliteIoErr:
            return DbFailure::kNotWritable;
        default:
            return DbFailure::kOther;
    }
}

int64_t LocalDay(int64_t nWhenMs) {
    return QDateTime::fromMSecsSinceEpoch(nWhenMs).date().toJulianDay();
}

int64_t LocalToday() { return LocalDay(CurrentClock().WallMs()); }

CRecordsDb::CRecordsDb(QString strPath) : m_strPath(std::move(strPath)) {}

CRecordsDb::~CRecordsDb() {
    Close();
    m_db = QSqlDatabase();  // the handle must go before its connection is removed
    if (!m_strConnection.isEmpty()) QSqlDatabase::removeDatabase(m_strConnection);
}

void CRecordsDb::Close() { m_db.close(); }

DbStatus CRecordsDb::Open() {
    if (m_db.isOpen()) return DbStatus::kOk;
    // SQLite opens its file and logs whatever they are: a FIFO in their place would hold the
    // program for ever at the first read.
    for (const QString& name :
         {m_strPath, m_strPath + QStringLiteral("-wal"), m_strPath + QStringLiteral("-shm")}) {
        const QFileInfo info(name);
        if (info.exists() && !info.isFile()) {
            m_lastFailure = DbFailure::kNotWritable;
            m_strError = info.fileName();
            return DbStatus::kOff;
        }
    }
    if (m_strConnection.isEmpty()) {
        m_strConnection = NewConnectionName();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
        m_db.setDatabaseName(m_strPath);
    }
    if (IsDamaged(m_strPath, m_strConnection)) {
        // Found before anything was written to it: moved aside as it was.
        if (!MoveAside()) return DbStatus::kOff;
        return TryOpen(false);
    }
    return TryOpen();
}

DbStatus CRecordsDb::TryOpen(bool bMayMoveAside) {
    QSqlError error;
    const bool bOpened = m_db.open();
    if (!bOpened) error = m_db.lastError();
    // WAL keeps a killed program from losing more than the write under way and lets a
    // second copy read while this one writes; NORMAL syncs at checkpoints only.
    // Never wait on a lock held by another copy: the caller tries again later.
    const bool bOk = bOpened &&
                     ExecPragma(m_db, QStringLiteral("PRAGMA busy_timeout = 0"), &error) &&
                     ExecPragma(m_db, QStringLiteral("PRAGMA journal_mode=WAL"), &error) &&
                     ExecPragma(m_db, QStringLiteral("PRAGMA synchronous=NORMAL"), &error);
    const MigrateResult migrated = bOk ? Migrate(m_db, &error) : MigrateResult::Failed;
    if (migrated == MigrateResult::Ok) return DbStatus::kOk;
    Close();
    if (migrated == MigrateResult::TooNew) return DbStatus::kTooNew;
    return Fail(error, bMayMoveAside);
}

DbStatus CRecordsDb::Fail(const QSqlError& error, bool bMayMoveAside) {
    m_lastFailure = ClassifyFailure(error);
    m_strError = error.text();
    if (m_lastFailure == DbFailure::kBusy) return DbStatus::kBusy;
    if (m_lastFailure != DbFailure::kDamaged || !bMayMoveAside) return DbStatus::kOff;
    Close();
    if (!MoveAside()) return DbStatus::kOff;
    m_lastFailure = DbFailure::kOther;
    return TryOpen(false);  // a fresh file; should it fail too, it is not moved again
}

DbStatus CRecordsDb::ReadFailed(const QSqlError& error) {
    const bool bDamaged = ClassifyFailure(error) == DbFailure::kDamaged;
    const DbStatus status = Fail(error);
    return bDamaged && status == DbStatus::kOk ? DbStatus::kDamaged : status;
}

bool CRecordsDb::MoveAside() {
    const QString aside = AsideName(m_strPath);
    if (!QFile::rename(m_strPath, aside)) {
        m_lastFailure = DbFailure::kNotWritable;
        return false;
    }
    // The log belongs to the damaged file: left behind, it would be replayed into the new one.
    for (const QString& ext : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(m_strPath + ext)) QFile::rename(m_strPath + ext, aside + ext);
    }
    m_strMovedTo = aside;
    return true;
}

DbStatus CRecordsDb::Append(const std::vector<PracticeRecord>& records,
                            const std::vector<KeyDayTally>& keys, const WordWrites& words,
                            const std::vector<GameScore>& games,
                            const std::vector<ExamRecord>& exams) {
    return Write({records, keys, words, games, exams}, false, nullptr);
}

DbStatus CRecordsDb::AppendOnce(const RecordBatch& batch, size_t* pWritten) {
    return Write(batch, true, pWritten);
}

DbStatus CRecordsDb::Write(const RecordBatch& batch, bool bOnce, size_t* pWritten) {
    if (const DbStatus status = Open(); status != DbStatus::kOk) return status;
    QSqlError error;
    if (Insert(batch, bOnce, pWritten, &error)) return DbStatus::kOk;
    const bool bDamaged = ClassifyFailure(error) == DbFailure::kDamaged;
    const DbStatus status = Fail(error);
    // A file found damaged while writing has been replaced by a fresh one: write there.
    if (!bDamaged || status != DbStatus::kOk) return status;
    return Insert(batch, bOnce, pWritten, &error) ? DbStatus::kOk : Fail(error, false);
}

bool CRecordsDb::Insert(const RecordBatch& batch, bool bOnce, size_t* pWritten, QSqlError* pError) {
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *pError = query.lastError();
        return false;
    }
    RecordBatch fresh;
    const RecordBatch& written = bOnce ? fresh : batch;
    const bool bOk = (!bOnce || TakeNewIds(m_db, batch, fresh, pError)) &&
                     InsertRecords(m_db, written, pError) &&
                     (!m_pFollower || m_pFollower->Write(m_db, written, pError));
    if (bOk && query.exec(QStringLiteral("COMMIT"))) {
        if (pWritten) *pWritten = written.Size();
        if (m_pFollower) m_pFollower->Committed();
        return true;
    }
    if (bOk) *pError = query.lastError();
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    return false;
}
