#pragma once
// A throwaway PostgreSQL server for the class's tests and benchmarks: initdb in a temporary
// folder, its socket there, TLS on a free loopback port with a self-signed certificate. Run
// as root, it runs as the unprivileged postgres user (initdb refuses root). The server gets
// a signal when this process dies, so a crashed test leaves no server behind.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "class/PgConnection.h"

class CPgTestServer {
public:
    CPgTestServer();
    ~CPgTestServer();

    /// Makes the cluster on the first call, then starts the server and waits until it takes
    /// connections; false with Problem() when it cannot.
    bool Start();
    /// Stops the server at once (fast shutdown: open connections are ended).
    void Stop();
    const QString& Problem() const { return m_strProblem; }

    /// The superuser, on the socket, in database db.
    PgParams Admin(const QString& db = QStringLiteral("nrgs")) const;
    /// A role with its password in the pgpass file, on the socket.
    PgParams As(const QString& role, const QString& db = QStringLiteral("nrgs")) const;
    /// Runs SQL as the superuser; fails the test on an error.
    PgResult AdminExec(const QString& sql, const QStringList& params = {},
                       const QString& db = QStringLiteral("nrgs"));

    /// Makes the class's schema, its learners' computers and its teachers, each role with
    /// the password the pgpass file holds.
    void AddRoles(const QString& cls, const QStringList& learners,
                  const QStringList& teachers = {});

    QString SocketDir() const { return m_dir.path(); }
    int TlsPort() const { return m_nPort; }
    /// The server's certificate (for localhost and 127.0.0.1) and an unrelated one.
    QString ServerCertificate() const { return m_dir.filePath(QStringLiteral("server.crt")); }
    QString OtherCertificate() const { return m_dir.filePath(QStringLiteral("other.crt")); }
    QString PassFile() const { return m_dir.filePath(QStringLiteral("pgpass")); }
    /// A socket folder where a socket listens and never answers.
    QString SilentSocketDir() const { return m_dir.filePath(QStringLiteral("silent")); }

private:
    bool InitCluster();
    bool Run(const QString& program, const QStringList& arguments);
    void Own(const QString& path) const;

    QTemporaryDir m_dir;
    QString m_strProblem;
    std::unique_ptr<QProcess> m_pServer;
    int m_nPort = 0;
    int m_nSilent = -1;
    bool m_bMade = false;
    bool m_bSchema = false;
};

/// The one server of the class's tests, started by their main.
CPgTestServer& TestServer();
