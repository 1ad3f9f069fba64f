// Class codes read back as written, and a typo or a bad part is told before any connection.
#include <gtest/gtest.h>

#include "class/ClassCode.h"

TEST(ClassCodeTest, ReadsBackWhatWasWritten) {
    const struct {
        const char* cls;
        const char* host;
        int nPort;
        const char* db;
        PgParams server;
    } cases[] = {
        {"3학년2반", "db.school.kr", 0, "", {{"host", "db.school.kr"}, {"dbname", "nrgs"}}},
        {"1-1",
         "10.0.0.5",
         5433,
         "typing",
         {{"host", "10.0.0.5"}, {"dbname", "typing"}, {"port", "5433"}}},
    };
    for (const auto& c : cases) {
        const QString code = MakeClassCode(QString::fromUtf8(c.cls), QString::fromUtf8(c.host),
                                           c.nPort, QString::fromUtf8(c.db));
        ClassConfig config;
        QString problem;
        ASSERT_TRUE(ParseClassCode(code.toLower() + u' ', config, &problem))
            << code.toStdString() << problem.toStdString();
        EXPECT_EQ(config.strClass, QString::fromUtf8(c.cls));
        EXPECT_EQ(config.server, c.server);
    }
}

TEST(ClassCodeTest, TheDocumentedExampleReads) {
    ClassConfig config;
    EXPECT_TRUE(ParseClassCode(QString::fromUtf8("3학년2반@db.school.kr-zg"), config, nullptr));
    EXPECT_EQ(MakeClassCode(QString::fromUtf8("3학년2반"), QStringLiteral("db.school.kr")),
              QString::fromUtf8("3학년2반@db.school.kr-ZG"));
}

TEST(ClassCodeTest, RefusesWhatIsWrong) {
    const QString good = MakeClassCode(QStringLiteral("2반"), QStringLiteral("db.school.kr"));
    QString typo = good;
    typo[1] = u'x';
    const QString cases[] = {
        typo,
        good.left(good.size() - 1),
        QStringLiteral("no code at all"),
    };
    for (const QString& code : cases) {
        ClassConfig config;
        QString problem;
        EXPECT_FALSE(ParseClassCode(code, config, &problem)) << code.toStdString();
        EXPECT_FALSE(problem.isEmpty());
    }
    EXPECT_TRUE(MakeClassCode(QStringLiteral("a@b"), QStringLiteral("db")).isEmpty());
    EXPECT_TRUE(MakeClassCode(QStringLiteral("2반"), QStringLiteral("db;rm")).isEmpty());
}
