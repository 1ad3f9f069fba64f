// The class file found in the XDG configuration folders, and the waits between tries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "class/Backoff.h"
#include "class/ClassConfig.h"

TEST(ClassConfigTest, ReadsTheSystemsClassFile) {
    QTemporaryDir home, system;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", system.path().toUtf8());
    EXPECT_TRUE(FindClassConfig().isEmpty());
    QDir(system.path()).mkpath(QStringLiteral("nrgs"));
    const QString path = system.filePath(QStringLiteral("nrgs/class.conf"));
    const struct {
        const char* text;
        bool bOk;
        const char* said;
        bool bTeacher = false;
    } cases[] = {
        {"class=3학년 2반\nserver=service=nrgs sslmode=verify-full\n", true, ""},
        {"class=3학년 2반\nserver=service=nrgs sslmode=verify-full\nrole=teacher\n", true, "",
         true},
        {"server=service=nrgs\n", false, "반 이름"},
        {"class=2반\nserver=host=db password=x\n", false, "pgpass"},
        {"class=2반\nserver=host=db bogus=1\n", false, "bogus"},
    };
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        ASSERT_EQ(FindClassConfig(), path);
        ClassConfig config;
        QString problem;
        EXPECT_EQ(ReadClassConfig(path, config, &problem), c.bOk) << c.text;
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.said))) << problem.toStdString();
        if (c.bOk) {
            EXPECT_EQ(config.strClass, QString::fromUtf8("3학년 2반"));
            EXPECT_EQ(config.server, (PgParams{{"service", "nrgs"}, {"sslmode", "verify-full"}}));
            EXPECT_EQ(config.bTeacher, c.bTeacher) << c.text;
        }
    }
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");
}

TEST(BackoffTest, DoublesUpToTheLongestAndStartsAgainAfterASuccess) {
    using std::chrono::milliseconds;
    CBackoff backoff(milliseconds(1000), milliseconds(6000), 7);
    const long long expected[] = {1000, 2000, 4000, 6000, 6000};
    for (const long long nBase : expected) {
        const long long nWait = backoff.Next().count();
        EXPECT_GE(nWait, nBase * 3 / 4);
        EXPECT_LE(nWait, nBase * 5 / 4);
    }
    backoff.Reset();
    EXPECT_LE(backoff.Next().count(), 1250);
}
