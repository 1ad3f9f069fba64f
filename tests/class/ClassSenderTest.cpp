// The sender against the real server: what it sends arrives once; a server that is stopped,
// silent, refuses the login or shows a certificate nobody vouched for keeps every record in
// the outbox, tells why, and never holds up the stop.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ClassTesting.h"
#include "class/ClassSender.h"
#include "class/Outbox.h"
#include "testing/PgTestServer.h"

namespace {

using namespace std::chrono_literals;

class ClassSenderTest : public ::testing::Test {
protected:
    ClassSenderOptions Options(PgParams server) const {
        ClassSenderOptions options;
        options.server = std::move(server);
        options.strOutbox = Path();
        options.connectTimeout = 500ms;
        options.firstWait = 50ms;
        options.longestWait = 200ms;
        return options;
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("outbox.db")); }
    std::vector<ClassRecord> Fill(const QString& learner, int n) {
        COutbox outbox(Path());
        std::vector<ClassRecord> records;
        for (int i = 0; i < n; ++i) {
            records.push_back(Sentence(learner, 100 + i, i));
            EXPECT_TRUE(outbox.Add(records.back()));
        }
        return records;
    }
    static QString Count(const QString& role) {
        return TestServer()
            .AdminExec(QStringLiteral("SELECT count(*) FROM nrgs.records WHERE owner = $1"), {role})
            .rows.at(0)
            .at(0);
    }

    QTemporaryDir m_dir{ClassTempTemplate()};
};

}  // namespace

TEST_F(ClassSenderTest, SendsEverythingAndSetsAsideOnlyWhatTheServerRefuses) {
    TestServer().AddRoles(QStringLiteral("send"), {QStringLiteral("send_pc")});
    Fill(QStringLiteral("보라"), 450);
    {
        COutbox outbox(Path());
        ClassRecord tooLong = Sentence(QString(41, u'가'), 100);
        outbox.Add(tooLong);
    }
    CClassSender sender(Options(TestServer().As(QStringLiteral("send_pc"))));
    ASSERT_TRUE(WaitUntil([&] { return sender.IsIdle(); }));
    EXPECT_EQ(sender.CurrentStatus().nSent, 450);
    EXPECT_EQ(sender.CurrentStatus().nSetAside, 1);
    EXPECT_EQ(Count(QStringLiteral("send_pc")), QStringLiteral("450"));
    COutbox outbox(Path());
    EXPECT_EQ(outbox.Count(), 0);
    EXPECT_EQ(outbox.SetAsideCount(), 1);
}

// TLS with the school's certificate checked against the host name it was made for.
TEST_F(ClassSenderTest, SendsOverTlsToTheServerItCanVerify) {
    TestServer().AddRoles(QStringLiteral("tls"), {QStringLiteral("tls_pc")});
    Fill(QStringLiteral("보라"), 3);
    PgParams server = TestServer().As(QStringLiteral("tls_pc"));
    server[0].second = "localhost";
    server.emplace_back("sslmode", "verify-full");
    server.emplace_back("sslrootcert", TestServer().ServerCertificate().toUtf8());
    CClassSender sender(Options(server));
    ASSERT_TRUE(WaitUntil([&] { return sender.IsIdle(); }))
        << sender.CurrentStatus().strProblem.toStdString();
    EXPECT_EQ(Count(QStringLiteral("tls_pc")), QStringLiteral("3"));
}

TEST_F(ClassSenderTest, KeepsEverythingWhenTheServerCannotBeHad) {
    TestServer().AddRoles(QStringLiteral("unreached"), {QStringLiteral("unreached_pc")});
    QTemporaryDir empty;
    const QString wrongPass = empty.filePath(QStringLiteral("pgpass"));
    {
        QFile file(wrongPass);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*:*:*:unreached_pc:wrong\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const PgParams pc = TestServer().As(QStringLiteral("unreached_pc"));
    const auto with = [&](PgParams params,
                          std::initializer_list<std::pair<QByteArray, QByteArray>> changes) {
        for (const auto& [key, value] : changes) {
            auto it = std::find_if(params.begin(), params.end(),
                                   [&](const auto& p) { return p.first == key; });
            if (it != params.end())
                it->second = value;
            else
                params.emplace_back(key, value);
        }
        return params;
    };
    const struct {
        const char* name;
        PgParams server;
        const char* said;
    } cases[] = {
        {"stopped", with(pc, {{"host", empty.path().toUtf8()}}), "No such file"},
        {"silent", with(pc, {{"host", TestServer().SilentSocketDir().toUtf8()}, {"port", "5432"}}),
         "응답하지 않습니다"},
        {"login refused", with(pc, {{"passfile", wrongPass.toUtf8()}}),
         "password authentication failed"},
        {"certificate wrong",
         with(pc, {{"host", "localhost"},
                   {"sslmode", "verify-full"},
                   {"sslrootcert", TestServer().OtherCertificate().toUtf8()}}),
         "certificate verify failed"},
    };
    for (const auto& c : cases) {
        const std::vector<ClassRecord> records = Fill(QStringLiteral("우주"), 5);
        CClassSender sender(Options(c.server));
        ASSERT_TRUE(WaitUntil([&] { return !sender.CurrentStatus().strProblem.isEmpty(); }))
            << c.name;
        EXPECT_TRUE(sender.CurrentStatus().strProblem.contains(QString::fromUtf8(c.said)))
            << c.name << ": " << sender.CurrentStatus().strProblem.toStdString();
        sender.Stop();
        COutbox outbox(Path());
        EXPECT_EQ(outbox.Count(), 5) << c.name;
        outbox.Remove(records);
    }
    EXPECT_EQ(Count(QStringLiteral("unreached_pc")), QStringLiteral("0"));
}

// Stopping while the server keeps a connection waiting: the stop does not wait for it.
TEST_F(ClassSenderTest, StopsWhileASilentServerKeepsItWaiting) {
    Fill(QStringLiteral("우주"), 2);
    ClassSenderOptions options = Options(
        {{"host", TestServer().SilentSocketDir().toUtf8()}, {"port", "5432"}, {"user", "nobody"}});
    options.connectTimeout = std::chrono::hours(1);
    CClassSender sender(options);
    QThread::msleep(100);
    sender.Stop();
    EXPECT_EQ(COutbox(Path()).Count(), 2);
}
