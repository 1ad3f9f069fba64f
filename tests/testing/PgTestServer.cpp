#include "testing/PgTestServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "class/ClassSetup.h"

namespace {

const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

// The unprivileged user the server runs as when the tests run as root.
const passwd* ServerUser() { return geteuid() == 0 ? getpwnam("postgres") : nullptr; }

// In the child, before exec: become the server's user, and die with the parent.
void DropToServerUser() {
    if (const passwd* pUser = ServerUser()) {
        if (setgid(pUser->pw_gid) != 0 || setuid(pUser->pw_uid) != 0) _exit(126);
    }
    prctl(PR_SET_PDEATHSIG, SIGINT);
}

int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof addr;
    int nPort = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &nLength) == 0)
        nPort = ntohs(addr.sin_port);
    close(fd);
    return nPort;
}

// A Unix socket that takes connections into its queue and never answers them.
int ListenSilently(const QString& dir) {
    QDir().mkpath(dir);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/.s.PGSQL.5432"));
    qstrncpy(addr.sun_path, path.constData(), sizeof addr.sun_path);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 64) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

QString Password(const QString& role) { return role + QStringLiteral("-secret"); }

}  // namespace

CPgTestServer::CPgTestServer() : m_dir(QDir::tempPath() + QStringLiteral("/nrgs-pg-XXXXXX")) {}

CPgTestServer::~CPgTestServer() {
    Stop();
    if (m_nSilent >= 0) close(m_nSilent);
}

void CPgTestServer::Own(const QString& path) const {
    if (const passwd* pUser = ServerUser())
        if (chown(QFile::encodeName(path).constData(), pUser->pw_uid, pUser->pw_gid) != 0)
            ADD_FAILURE() << "cannot give " << path.toStdString() << " to the server's user";
}

bool CPgTestServer::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setChildProcessModifier(DropToServerUser);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    m_strProblem = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
    return false;
}

bool CPgTestServer::InitCluster() {
    if (!m_dir.isValid()) {
        m_strProblem = QStringLiteral("no temporary folder");
        return false;
    }
    Own(m_dir.path());
    const QString data = m_dir.filePath(QStringLiteral("data"));
    if (!Run(kBin + QStringLiteral("initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("nrgs_admin"),
              QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
              QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("-N")}))
        return false;
    // The certificate is for localhost and 127.0.0.1; the other one is any other CA's.
    for (const char* name : {"server", "other"}) {
        const QString base = m_dir.filePath(QString::fromLatin1(name));
        if (!Run(QStringLiteral("openssl"),
                 {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                  QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                  QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                  QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                  QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                  QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"),
                  QStringLiteral("-keyout"), base + QStringLiteral(".key"), QStringLiteral("-out"),
                  base + QStringLiteral(".crt")}))
            return false;
    }
    m_nPort = FreeLoopbackPort();
    QFile conf(data + QStringLiteral("/postgresql.conf"));
    QFile hba(data + QStringLiteral("/pg_hba.conf"));
    if (!conf.open(QIODevice::Append) || !hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_strProblem = QStringLiteral("cannot write the server's configuration");
        return false;
    }
    conf.write(QStringLiteral("listen_addresses = '127.0.0.1'\nport = %1\n"
                              "unix_socket_directories = '%2'\nfsync = off\n"
                              "synchronous_commit = off\nfull_page_writes = off\n"
                              "shared_buffers = 256MB\nmax_connections = 100\n"
                              "ssl = on\nssl_cert_file = '%2/server.crt'\n"
                              "ssl_key_file = '%2/server.key'\nlogging_collector = off\n")
                   .arg(m_nPort)
                   .arg(m_dir.path())
                   .toUtf8());
    hba.write(
        "local all nrgs_admin trust\nlocal all all scram-sha-256\n"
        "hostssl all all 127.0.0.1/32 scram-sha-256\n");
    conf.close();
    hba.close();
    Own(m_dir.filePath(QStringLiteral("server.key")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("server.key")),
                          QFile::ReadOwner | QFile::WriteOwner);
    QFile pass(PassFile());
    pass.open(QIODevice::WriteOnly);
    pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    m_nSilent = ListenSilently(SilentSocketDir());
    return true;
}

bool CPgTestServer::Start() {
    if (!m_bMade && !(m_bMade = InitCluster())) return false;
    m_pServer = std::make_unique<QProcess>();
    m_pServer->setChildProcessModifier(DropToServerUser);
    m_pServer->setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")),
                                     QIODevice::Append);
    m_pServer->setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")),
                                    QIODevice::Append);
    m_pServer->start(kBin + QStringLiteral("postgres"),
                     {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data"))});
    for (int n = 0; n < 600; ++n) {
        CPgConnection connection;
        if (connection.Connect(Admin(QStringLiteral("postgres")), std::chrono::seconds(2))) {
            if (!m_bSchema) {
                connection.ExecScript(QStringLiteral("CREATE DATABASE nrgs"),
                                      std::chrono::seconds(30));
                m_bSchema = true;
            }
            return true;
        }
        if (m_pServer->state() == QProcess::NotRunning) break;
        QThread::msleep(20);
    }
    QFile log(m_dir.filePath(QStringLiteral("server.log")));
    log.open(QIODevice::ReadOnly);
    m_strProblem = QStringLiteral("the server did not start: ") + QString::fromUtf8(log.readAll());
    return false;
}

void CPgTestServer::Stop() {
    if (!m_pServer || m_pServer->state() == QProcess::NotRunning) return;
    ::kill(pid_t(m_pServer->processId()), SIGINT);
    if (!m_pServer->waitForFinished(20000)) m_pServer->kill();
    m_pServer->waitForFinished(5000);
}

PgParams CPgTestServer::Admin(const QString& db) const {
    return {{"host", QFile::encodeName(m_dir.path())},
            {"port", QByteArray::number(m_nPort)},
            {"user", "nrgs_admin"},
            {"dbname", db.toUtf8()}};
}

PgParams CPgTestServer::As(const QString& role, const QString& db) const {
    return {{"host", QFile::encodeName(m_dir.path())},
            {"port", QByteArray::number(m_nPort)},
            {"user", role.toUtf8()},
            {"dbname", db.toUtf8()},
            {"passfile", QFile::encodeName(PassFile())}};
}

PgResult CPgTestServer::AdminExec(const QString& sql, const QStringList& params,
                                  const QString& db) {
    CPgConnection connection;
    if (!connection.Connect(Admin(db), std::chrono::seconds(10))) {
        ADD_FAILURE() << connection.Error().toStdString();
        return {};
    }
    PgResult result = params.isEmpty() && !sql.contains(u'$')
                          ? connection.ExecScript(sql, std::chrono::minutes(10))
                          : connection.Exec(sql, params, std::chrono::minutes(10));
    EXPECT_TRUE(result.bOk) << result.strError.toStdString() << "\n" << sql.toStdString();
    return result;
}

void CPgTestServer::AddRoles(const QString& cls, const QStringList& learners,
                             const QStringList& teachers) {
    CPgConnection connection;
    ASSERT_TRUE(connection.Connect(Admin(), std::chrono::seconds(10)))
        << connection.Error().toStdString();
    QString problem;
    ASSERT_TRUE(ApplyClassSetup(connection, {cls, learners, teachers}, &problem))
        << problem.toStdString();
    // Each role's password, set by the server's own quoting, and kept in the pgpass file.
    QFile pass(PassFile());
    pass.open(QIODevice::Append);
    for (const QString& role : learners + teachers) {
        const PgResult sql = connection.Exec(
            QStringLiteral("SELECT format('ALTER ROLE %I PASSWORD %L', $1::text, $2::text)"),
            {role, Password(role)}, std::chrono::seconds(10));
        ASSERT_TRUE(sql.bOk && connection.ExecScript(sql.rows[0][0], std::chrono::seconds(10)).bOk)
            << connection.Error().toStdString();
        pass.write(QStringLiteral("*:*:*:%1:%2\n").arg(role, Password(role)).toUtf8());
    }
}

CPgTestServer& TestServer() {
    static CPgTestServer server;
    return server;
}
