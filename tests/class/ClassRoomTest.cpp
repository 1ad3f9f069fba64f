// A computer room: 30 computers send an hour of practice each at once, and the server is
// stopped and started again in the middle. Every record reaches the server exactly once and
// none is lost on the way.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "ClassTesting.h"
#include "testing/PgTestServer.h"

namespace {

constexpr int kComputers = 30;
constexpr int kRecords = 360;  // a sentence every ten seconds for an hour

QString Role(int n) { return QStringLiteral("room_%1").arg(n, 2, 10, QLatin1Char('0')); }

QString ConnInfo(const PgParams& params) {
    QStringList parts;
    for (const auto& [key, value] : params) parts << QString::fromUtf8(key + '=' + value);
    return parts.join(u' ');
}

QSet<QString> Lines(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QSet<QString> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) lines.insert(QString::fromUtf8(line));
    return lines;
}

}  // namespace

TEST(ClassRoomTest, EveryRecordArrivesOnceThoughTheServerStopsOnTheWay) {
    QStringList roles;
    for (int n = 0; n < kComputers; ++n) roles << Role(n);
    TestServer().AddRoles(QStringLiteral("room"), roles);
    QTemporaryDir dir(ClassTempTemplate());
    std::vector<std::unique_ptr<QProcess>> computers;
    for (int n = 0; n < kComputers; ++n) {
        auto& computer = computers.emplace_back(std::make_unique<QProcess>());
        computer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        computer->start(
            QStringLiteral(NRGS_CLASS_LEARNER),
            {dir.filePath(Role(n) + QStringLiteral(".db")),
             dir.filePath(Role(n) + QStringLiteral(".ids")), ConnInfo(TestServer().As(Role(n))),
             QStringLiteral("학생%1").arg(n), QString::number(kRecords), QStringLiteral("3000")});
    }
    QThread::msleep(1000);
    TestServer().Stop();
    QThread::msleep(1500);
    ASSERT_TRUE(TestServer().Start()) << TestServer().Problem().toStdString();
    for (auto& computer : computers) {
        ASSERT_TRUE(computer->waitForFinished(120000));
        EXPECT_EQ(computer->exitCode(), 0);
    }
    for (int n = 0; n < kComputers; ++n) {
        const QSet<QString> made = Lines(dir.filePath(Role(n) + QStringLiteral(".ids")));
        ASSERT_EQ(made.size(), kRecords);
        const PgResult onServer = TestServer().AdminExec(
            QStringLiteral("SELECT id FROM nrgs.records WHERE owner = $1"), {Role(n)});
        QSet<QString> arrived;
        for (const QStringList& row : onServer.rows) arrived.insert(row[0]);
        EXPECT_EQ(onServer.rows.size(), size_t(kRecords)) << Role(n).toStdString();
        EXPECT_EQ(arrived, made) << Role(n).toStdString();
    }
    // The summaries the teacher reads counted each record once too.
    const PgResult strokes = TestServer().AdminExec(
        QStringLiteral("SELECT (SELECT sum(strokes) FROM nrgs.daily WHERE owner LIKE 'room\\_%'), "
                       "(SELECT sum(strokes) FROM nrgs.monthly WHERE owner LIKE 'room\\_%'), "
                       "(SELECT sum(strokes) FROM nrgs.records WHERE owner LIKE 'room\\_%')"));
    ASSERT_EQ(strokes.rows.size(), 1u);
    EXPECT_EQ(strokes.rows[0][0], strokes.rows[0][2]);
    EXPECT_EQ(strokes.rows[0][1], strokes.rows[0][2]);
}
