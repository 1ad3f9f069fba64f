// The server's side of a class: the setup script, applied twice, and who may read and
// write what, as the server itself enforces it.
#include <gtest/gtest.h>

#include <QTextStream>
#include <QTimeZone>

#include "ClassTesting.h"
#include "class/ClassSetup.h"
#include "class/ClassSetupCommand.h"
#include "class/ClassUpload.h"
#include "testing/PgTestServer.h"

namespace {

using namespace std::chrono_literals;

struct Session {
    explicit Session(const QString& role) : bOpen(c.Connect(TestServer().As(role), 10s)) {}
    PgResult Exec(const QString& sql, const QStringList& params = {}) {
        return c.Exec(sql, params, 10s);
    }
    CPgConnection c;
    bool bOpen;
};

}  // namespace

TEST(ClassSetupTest, ScriptWritesEachNameAsALiteral) {
    const QString script = ClassSetupScript(
        {QStringLiteral("3-2"), {QStringLiteral("pc'01")}, {QStringLiteral("kim")}});
    EXPECT_TRUE(script.contains(QStringLiteral("CREATE SCHEMA IF NOT EXISTS nrgs")));
    EXPECT_TRUE(
        script.endsWith(QStringLiteral("SELECT nrgs.add_learner_role('3-2', 'pc''01');\n"
                                       "SELECT nrgs.add_teacher_role('3-2', 'kim');\n")));
}

TEST(ClassSetupTest, CommandRefusesWhatIsWrong) {
    const struct {
        QStringList args;
        int nExit;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--learner-role"), QStringLiteral("pc01")}, 2, "--class"},
        {{QStringLiteral("--class"), QStringLiteral(" 3-2")}, 2, "반 이름"},
        {{QStringLiteral("--class=3-2"), QStringLiteral("--teacher-role=nrgs_learner")},
         2,
         "nrgs_learner"},
        {{QStringLiteral("--bogus")}, 2, "--bogus"},
        {{QStringLiteral("--apply"), QStringLiteral("--server"),
          QStringLiteral("host=/tmp password=x")},
         2,
         "pgpass"},
        {{QStringLiteral("--class"), QStringLiteral("3-2")}, 0, ""},
    };
    for (const auto& c : cases) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const QStringList args =
            QStringList{QStringLiteral("nrgs"), QStringLiteral("--class-setup")} + c.args;
        EXPECT_EQ(RunClassSetup(args, outStream, errStream), c.nExit) << c.said;
        outStream.flush();
        errStream.flush();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
        EXPECT_EQ(out.isEmpty(), c.nExit != 0);
    }
}

// Applied by the command, twice: the second run changes nothing and fails nothing.
TEST(ClassSetupTest, ApplyingTwiceKeepsWhatIsThere) {
    TestServer().AddRoles(QStringLiteral("setup"), {QStringLiteral("setup_pc")});
    Session pc(QStringLiteral("setup_pc"));
    ASSERT_TRUE(pc.bOpen) << pc.c.Error().toStdString();
    const PgResult sent = SendRecords(pc.c, {Sentence(QStringLiteral("민수"), 200)}, 10s);
    ASSERT_TRUE(sent.bOk) << sent.strError.toStdString();
    const QString server = QStringLiteral("host=%1 port=%2 user=nrgs_admin dbname=nrgs")
                               .arg(TestServer().SocketDir())
                               .arg(TestServer().TlsPort());
    for (int n = 0; n < 2; ++n) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        EXPECT_EQ(RunClassSetup({QStringLiteral("nrgs"), QStringLiteral("--class-setup"),
                                 QStringLiteral("--apply"), QStringLiteral("--server"), server,
                                 QStringLiteral("--class"), QStringLiteral("setup"),
                                 QStringLiteral("--learner-role"), QStringLiteral("setup_pc")},
                                outStream, errStream),
                  0)
            << err.toStdString();
    }
    const PgResult rows = pc.Exec(QStringLiteral("SELECT count(*) FROM nrgs.records"));
    ASSERT_TRUE(rows.bOk) << rows.strError.toStdString();
    EXPECT_EQ(rows.rows[0][0], QStringLiteral("1"));
}

TEST(ClassSetupTest, ARecordSentTwiceIsKeptOnce) {
    TestServer().AddRoles(QStringLiteral("twice"), {QStringLiteral("twice_pc")});
    Session pc(QStringLiteral("twice_pc"));
    ASSERT_TRUE(pc.bOpen) << pc.c.Error().toStdString();
    const std::vector<ClassRecord> batch = {Sentence(QStringLiteral("민수"), 180),
                                            Sentence(QStringLiteral("민수"), 240)};
    EXPECT_EQ(SendRecords(pc.c, batch, 10s).nAffected, 2);
    EXPECT_EQ(SendRecords(pc.c, batch, 10s).nAffected, 0);
    const PgResult daily = pc.Exec(
        QStringLiteral("SELECT day, seconds, strokes, typed, errors, best FROM nrgs.daily"));
    ASSERT_EQ(daily.rows.size(), 1u) << daily.strError.toStdString();
    EXPECT_EQ(daily.rows[0],
              (QStringList{QStringLiteral("2026-03-16"), QStringLiteral("25"), QStringLiteral("84"),
                           QStringLiteral("40"), QStringLiteral("2"), QStringLiteral("240")}));
}

// The server, not the program, keeps each computer to its own rows and each teacher to
// their class; anyone else reads nothing.
TEST(ClassSetupTest, TheServerKeepsEachToTheirOwn) {
    TestServer().AddRoles(QStringLiteral("1반"), {QStringLiteral("one_a"), QStringLiteral("one_b")},
                          {QStringLiteral("one_teacher")});
    TestServer().AddRoles(QStringLiteral("2반"), {QStringLiteral("two_a")});
    TestServer().AdminExec(
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE "
                       "rolname = 'stranger') THEN CREATE ROLE stranger "
                       "LOGIN; END IF; END $$"));
    {
        Session a(QStringLiteral("one_a")), b(QStringLiteral("one_b")), c(QStringLiteral("two_a"));
        ASSERT_TRUE(a.bOpen && b.bOpen && c.bOpen) << a.c.Error().toStdString();
        ASSERT_TRUE(SendRecords(a.c, {Sentence(QStringLiteral("가은"), 150)}, 10s).bOk);
        ASSERT_TRUE(SendRecords(b.c, {Sentence(QStringLiteral("나래"), 160)}, 10s).bOk);
        ASSERT_TRUE(SendRecords(c.c, {Sentence(QStringLiteral("다온"), 170)}, 10s).bOk);
        // Another computer's rows are not there for b; writing as a is refused.
        EXPECT_EQ(b.Exec(QStringLiteral("SELECT learner FROM nrgs.records")).rows,
                  std::vector<QStringList>{{QStringLiteral("나래")}});
        const PgResult spoof = b.Exec(
            QStringLiteral("INSERT INTO nrgs.records (id, owner, learner, kind, at, day) VALUES "
                           "(gen_random_uuid(), 'one_a', 'x', 'line', now(), current_date)"));
        EXPECT_FALSE(spoof.bOk);
        EXPECT_TRUE(spoof.strError.contains(QStringLiteral("permission denied")))
            << spoof.strError.toStdString();
        const PgResult roster = b.Exec(QStringLiteral("SELECT * FROM nrgs.members"));
        EXPECT_FALSE(roster.bOk);
        EXPECT_TRUE(roster.strError.contains(QStringLiteral("permission denied")));
    }
    Session teacher(QStringLiteral("one_teacher"));
    ASSERT_TRUE(teacher.bOpen) << teacher.c.Error().toStdString();
    EXPECT_EQ(
        teacher.Exec(QStringLiteral("SELECT learner FROM nrgs.records ORDER BY learner")).rows,
        (std::vector<QStringList>{{QStringLiteral("가은")}, {QStringLiteral("나래")}}));
    EXPECT_FALSE(teacher
                     .Exec(QStringLiteral("INSERT INTO nrgs.records (id, learner, kind, at, "
                                          "day) VALUES (gen_random_uuid(), 'x', 'line', now(), "
                                          "current_date)"))
                     .bOk);
    CPgConnection stranger;
    ASSERT_TRUE(stranger.Connect(TestServer().Admin(), 10s));
    const PgResult read = stranger.Exec(QStringLiteral("SET ROLE stranger"), {}, 10s);
    ASSERT_TRUE(read.bOk) << read.strError.toStdString();
    const PgResult refused =
        stranger.Exec(QStringLiteral("SELECT count(*) FROM nrgs.records"), {}, 10s);
    EXPECT_FALSE(refused.bOk);
    EXPECT_TRUE(refused.strError.contains(QStringLiteral("permission denied")))
        << refused.strError.toStdString();
}
