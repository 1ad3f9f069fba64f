#pragma once
// The records a learner's computer has not yet got onto the class's server, in an SQLite
// file (a value the caller passes: a file of its own, or the learner's records file). A
// record leaves only once the server has it, so nothing is lost to a stopped server, a
// crash or the end of the program; a record the server refuses for what it holds goes
// aside, kept, so it never holds up the others. Each thread opens its own.
#include <QString>
#include <vector>

class QSqlDatabase;
class QSqlError;

#include "class/ClassRecord.h"

class COutbox {
public:
    /// nBusyMs: how long a write waits for the file when another connection holds it.
    explicit COutbox(const QString& path, int nBusyMs = 5000);
    ~COutbox();
    COutbox(const COutbox&) = delete;
    COutbox& operator=(const COutbox&) = delete;

    /// False with Problem() when the file cannot be opened or made.
    bool IsOpen() const { return m_bOpen; }
    const QString& Problem() const { return m_strProblem; }

    /// Keeps a record to send; one whose id is already waiting is kept once.
    bool Add(const ClassRecord& record);
    /// The n records waiting longest, oldest first.
    std::vector<ClassRecord> Oldest(int n);
    /// Takes out records the server now has.
    bool Remove(const std::vector<ClassRecord>& records);
    /// Moves a record the server refused into the set-aside table, with the server's words.
    bool SetAside(const ClassRecord& record, const QString& why);
    int Count();
    int SetAsideCount();

private:
    bool Exec(const QString& sql);
    bool Delete(const ClassRecord& record);

    QString m_strConnection;
    QString m_strProblem;
    bool m_bOpen = false;
};

/// Keeps records to send in the outbox tables of db, made when missing, inside whatever
/// transaction db has open (a write of the learner's records); an id already waiting is kept
/// once. False, with the database's error, when it could not.
bool AddToOutbox(QSqlDatabase& db, const std::vector<ClassRecord>& records, QSqlError* pError);
