#include "class/Outbox.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

namespace {

const char* const kColumns =
    "id, learner, kind, at, seconds, strokes, typed, errors, speed, label, keys";

QString NewConnectionName() {
    static std::atomic_int s_nNext{0};
    return QStringLiteral("nrgs-outbox-%1").arg(s_nNext++);
}

void Bind(QSqlQuery& query, const ClassRecord& r) {
    for (const QVariant& value : {QVariant(r.strId), QVariant(r.strLearner), QVariant(r.strKind),
                                  QVariant(r.at.toString(Qt::ISODateWithMs)), QVariant(r.dSeconds),
                                  QVariant(r.nStrokes), QVariant(r.nTyped), QVariant(r.nErrors),
                                  QVariant(r.nSpeed), QVariant(r.strLabel), QVariant(r.strKeys)})
        query.addBindValue(value);
}

// The outbox's two tables, made when missing.
QStringList TableSql() {
    const QString columns = QStringLiteral(
        "(seq INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, learner TEXT, "
        "kind TEXT, at TEXT, seconds REAL, strokes INTEGER, typed INTEGER, errors INTEGER, "
        "speed INTEGER, label TEXT, keys TEXT");
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS class_outbox ") + columns + u')',
            QStringLiteral("CREATE TABLE IF NOT EXISTS class_set_aside ") + columns +
                QStringLiteral(", why TEXT)")};
}

QString AddSql() {
    return QStringLiteral(
               "INSERT OR IGNORE INTO class_outbox (%1) VALUES "
               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(QLatin1String(kColumns));
}

ClassRecord Read(const QSqlQuery& q) {
    return {q.value(0).toString(), q.value(1).toString(),
            q.value(2).toString(), QDateTime::fromString(q.value(3).toString(), Qt::ISODateWithMs),
            q.value(4).toDouble(), q.value(5).toInt(),
            q.value(6).toInt(),    q.value(7).toInt(),
            q.value(8).toInt(),    q.value(9).toString(),
            q.value(10).toString()};
}

}  // namespace

COutbox::COutbox(const QString& path, int nBusyMs) : m_strConnection(NewConnectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(nBusyMs));
    m_bOpen = db.open();
    if (!m_bOpen) m_strProblem = db.lastError().text();
    m_bOpen = m_bOpen && Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (const QString& sql : TableSql()) m_bOpen = m_bOpen && Exec(sql);
}

COutbox::~COutbox() {
    QSqlDatabase::database(m_strConnection, false).close();
    QSqlDatabase::removeDatabase(m_strConnection);
}

bool COutbox::Exec(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    if (query.exec(sql)) return true;
    m_strProblem = query.lastError().text();
    return false;
}

bool COutbox::Add(const ClassRecord& record) {
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    QSqlError error;
    if (AddToOutbox(db, {record}, &error)) return true;
    m_strProblem = error.text();
    return false;
}

bool AddToOutbox(QSqlDatabase& db, const std::vector<ClassRecord>& records, QSqlError* pError) {
    if (records.empty()) return true;
    // The tables are made the first time only: a write of records pays for no more.
    QSqlQuery query(db);
    bool bOk = query.prepare(AddSql());
    if (!bOk) {
        bOk = true;
        for (const QString& sql : TableSql()) bOk = bOk && query.exec(sql);
        bOk = bOk && query.prepare(AddSql());
    }
    for (auto it = records.begin(); bOk && it != records.end(); ++it) {
        Bind(query, *it);
        bOk = query.exec();
    }
    if (!bOk && pError) *pError = query.lastError();
    return bOk;
}

std::vector<ClassRecord> COutbox::Oldest(int n) {
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    query.prepare(QStringLiteral("SELECT %1 FROM class_outbox ORDER BY seq LIMIT ?")
                      .arg(QLatin1String(kColumns)));
    query.addBindValue(n);
    std::vector<ClassRecord> records;
    if (!query.exec()) m_strProblem = query.lastError().text();
    while (query.next()) records.push_back(Read(query));
    return records;
}

bool COutbox::Remove(const std::vector<ClassRecord>& records) {
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    db.transaction();
    for (const ClassRecord& record : records) {
        if (Delete(record)) continue;
        db.rollback();
        return false;
    }
    return db.commit();
}

bool COutbox::Delete(const ClassRecord& record) {
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    query.prepare(QStringLiteral("DELETE FROM class_outbox WHERE id = ?"));
    query.addBindValue(record.strId);
    if (query.exec()) return true;
    m_strProblem = query.lastError().text();
    return false;
}

bool COutbox::SetAside(const ClassRecord& record, const QString& why) {
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO class_set_aside (%1, why) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(QLatin1String(kColumns)));
    Bind(query, record);
    query.addBindValue(why);
    m_strProblem.clear();
    if (!query.exec()) m_strProblem = query.lastError().text();
    if (m_strProblem.isEmpty() && Delete(record)) return db.commit();
    db.rollback();
    return false;
}

int COutbox::Count() {
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    return query.exec(QStringLiteral("SELECT count(*) FROM class_outbox")) && query.next()
               ? query.value(0).toInt()
               : -1;
}

int COutbox::SetAsideCount() {
    QSqlQuery query(QSqlDatabase::database(m_strConnection, false));
    return query.exec(QStringLiteral("SELECT count(*) FROM class_set_aside")) && query.next()
               ? query.value(0).toInt()
               : -1;
}
