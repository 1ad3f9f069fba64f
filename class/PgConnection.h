#pragma once
// One connection to a PostgreSQL server through libpq, by libpq's own conventions: the
// connection's keywords as a service file, pgpass and the PG* variables know them. Every
// wait has a deadline and looks at a stop flag, so no caller hangs on a server that does
// not answer; every value a query takes goes as a parameter, apart from the SQL text.
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

struct pg_conn;

/// libpq connection keywords and their values, e.g. {"service", "nrgs"}.
using PgParams = std::vector<std::pair<QByteArray, QByteArray>>;

/// A conninfo string ("service=nrgs sslmode=verify-full") as keywords; false with a
/// message in Korean when libpq cannot read it or it holds a password, which belongs in
/// a pgpass file, never in the program's settings.
bool ParseConnInfo(const QString& conninfo, PgParams& params, QString* pProblem);

struct PgResult {
    bool bOk = false;
    QString strError;               ///< what went wrong, when not ok
    std::vector<QStringList> rows;  ///< every value as text; NULL as a null QString
    long long nAffected = 0;        ///< rows inserted, updated or deleted
};

class CPgConnection {
public:
    using Millis = std::chrono::milliseconds;

    explicit CPgConnection(const std::atomic_bool* pStop = nullptr);
    ~CPgConnection();
    CPgConnection(const CPgConnection&) = delete;
    CPgConnection& operator=(const CPgConnection&) = delete;

    /// Connects within timeout; false with Error() on failure, timeout or stop.
    bool Connect(const PgParams& params, Millis timeout);
    bool IsOpen() const;
    void Close();
    /// The last failure, as libpq said it (or the deadline's own words).
    const QString& Error() const { return m_strError; }

    /// Runs one statement with its parameters ($1, $2...) as text. A timeout, a stop or a
    /// lost connection closes the connection (what the server did not commit it rolls
    /// back); an error in the statement leaves it open.
    PgResult Exec(const QString& sql, const QStringList& params, Millis timeout);
    /// Runs a script of several statements that takes no values (the class's schema).
    PgResult ExecScript(const QString& sql, Millis timeout);

private:
    enum class Wait { kRead, kWrite };
    bool WaitFor(Wait wait, std::chrono::steady_clock::time_point deadline);
    PgResult Collect(std::chrono::steady_clock::time_point deadline);
    PgResult Fail(const QString& error);

    struct Finish {
        void operator()(pg_conn* pConn) const;
    };
    std::unique_ptr<pg_conn, Finish> m_pConn;
    const std::atomic_bool* m_pStop;
    QString m_strError;
};
