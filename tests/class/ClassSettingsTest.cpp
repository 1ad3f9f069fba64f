// The class's part of 환경설정: joining with a code (checked before anything is written),
// leaving, the school's file that cannot be left, and the status line from what the sender
// knows, in Korean and English.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "class/ClassCode.h"
#include "class/ClassSettings.h"

namespace {

class ClassSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_system.path().toUtf8());
    }
    void TearDown() override {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }
    CClassSettings Settings(UiLanguage language = UiLanguage::kKorean) const {
        return CClassSettings(UserClassConfig(), FindClassConfig(), language);
    }
    void SchoolFile() const {
        QDir(m_system.path()).mkpath(QStringLiteral("nrgs"));
        QFile file(m_system.filePath(QStringLiteral("nrgs/class.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("class=3학년 1반\nserver=service=nrgs\n");
    }

    QTemporaryDir m_home, m_system;
};

QString Code(const char* cls) {
    return MakeClassCode(QString::fromUtf8(cls), QStringLiteral("db.school.kr"), 5433);
}

}  // namespace

TEST_F(ClassSettingsTest, JoinsWithACheckedCodeAndLeaves) {
    CClassSettings settings = Settings();
    EXPECT_TRUE(settings.CodeEditable());
    EXPECT_EQ(settings.ButtonText(), QString::fromUtf8("가입"));
    // A typo is caught by the check characters: nothing is written.
    QString typo = Code("3학년2반");
    typo[1] = u'4';
    const struct {
        QString typed;
        const char* said;
    } refused[] = {
        {QString(), "반 코드를 넣어"}, {typo, "한 글자씩"}, {QStringLiteral("x"), "꼴입니다"}};
    for (const auto& c : refused) {
        EXPECT_FALSE(settings.Press(c.typed));
        EXPECT_TRUE(settings.StatusLine({}).contains(QString::fromUtf8(c.said)))
            << settings.StatusLine({}).toStdString();
        EXPECT_FALSE(QFile::exists(UserClassConfig()));
    }
    // A comma and a quote in the class's name come back as they were.
    const QString code = Code("3학년, \"2\"반");
    ASSERT_FALSE(code.isEmpty());
    ASSERT_TRUE(settings.Press(code.toLower()));
    EXPECT_EQ(settings.From(), CClassSettings::Source::kJoined);
    EXPECT_FALSE(settings.CodeEditable());
    EXPECT_EQ(settings.ButtonText(), QString::fromUtf8("탈퇴"));
    ClassConfig read;
    ASSERT_TRUE(ReadClassConfig(UserClassConfig(), read, nullptr));
    EXPECT_EQ(read.strClass, QString::fromUtf8("3학년, \"2\"반"));
    EXPECT_EQ(read.server,
              (PgParams{{"dbname", "nrgs"}, {"host", "db.school.kr"}, {"port", "5433"}}));
    EXPECT_EQ(settings.Config(), read);
    // The next start finds it.
    EXPECT_EQ(Settings().Config(), read);
    ASSERT_TRUE(settings.Press(QString()));
    EXPECT_FALSE(QFile::exists(UserClassConfig()));
    EXPECT_EQ(settings.From(), CClassSettings::Source::kNone);
    EXPECT_FALSE(settings.Config());
}

TEST_F(ClassSettingsTest, OkJoinsACodeTypedAndKeepsTheDialogOpenOnAWrongOne) {
    CClassSettings settings = Settings();
    EXPECT_TRUE(settings.Confirm(QStringLiteral("  ")));  // nothing typed: nothing to join
    EXPECT_FALSE(settings.Confirm(QStringLiteral("2반@db-00")));
    EXPECT_FALSE(settings.Config());
    EXPECT_TRUE(settings.Confirm(Code("2반")));
    EXPECT_EQ(settings.Config()->strClass, QString::fromUtf8("2반"));
}

TEST_F(ClassSettingsTest, TheSchoolsClassCannotBeLeftHereAndShowsUnderALeftOne) {
    SchoolFile();
    CClassSettings school = Settings(UiLanguage::kEnglish);
    EXPECT_EQ(school.From(), CClassSettings::Source::kSchool);
    EXPECT_FALSE(school.CodeEditable());
    EXPECT_FALSE(school.ButtonEnabled());
    EXPECT_EQ(school.CodeText(), QString::fromUtf8("3학년 1반"));
    EXPECT_FALSE(school.Press(QString()));
    EXPECT_TRUE(
        school.StatusLine({}).startsWith(QString::fromUtf8("Class 3학년 1반, set by the "
                                                           "school (nrgs)")));
    // A class joined here is used over the school's; leaving it brings the school's back.
    QDir(m_home.path()).mkpath(QStringLiteral("nrgs"));
    QFile::copy(m_system.filePath(QStringLiteral("nrgs/class.conf")), UserClassConfig());
    CClassSettings joined = Settings();
    EXPECT_EQ(joined.From(), CClassSettings::Source::kJoined);
    ASSERT_TRUE(joined.Press(QString()));
    EXPECT_EQ(joined.From(), CClassSettings::Source::kSchool);
}

TEST_F(ClassSettingsTest, TheStatusLineSaysWhatTheSenderKnows) {
    SchoolFile();
    const auto status = [](bool bReached, const char* problem) {
        CClassSender::Status s;
        s.bReached = bReached;
        s.strProblem = QString::fromUtf8(problem);
        return std::optional<CClassSender::Status>(s);
    };
    const struct {
        ClassLive live;
        const char* korean;
        const char* english;
    } cases[] = {
        {{std::nullopt, 0}, "\n보내지 않음", "\nnot sending"},
        {{status(false, ""), 3}, "\n서버에 연결하는 중", "connecting to the server"},
        {{status(true, ""), 0}, "\n서버에 연결됨", "\nserver reached"},
        {{status(false,
                 "connection to server on socket \"/x/.s.PGSQL.5432\" failed: Connection "
                 "refused"),
          12},
         "서버가 연결을 받지 않습니다 (꺼져 있거나 주소가 다름)",
         "the server refuses connections"},
        {{status(false, "서버가 응답하지 않습니다."), 1},
         "\n서버가 응답하지 않습니다",
         "the server does not answer"},
        {{status(false, "could not translate host name \"db\" to address"), 1},
         "서버 주소를 찾을 수 없습니다",
         "address cannot be found"},
        {{status(false, "FATAL:  password authentication failed for user \"pc01\""), 1},
         "로그인을 받지 않습니다",
         "refuses this computer's login"},
        {{status(false, "SSL error: certificate verify failed"), 1},
         "인증서를 확인할 수 없습니다",
         "certificate cannot be verified"},
        {{status(false, "ERROR: disk full"), 1},
         "서버에 보내지 못함: ERROR: disk full",
         "not sent: ERROR: disk full"},
        {{status(true, ""), -1}, "서버에 연결됨", "server reached"},
    };
    for (const auto& c : cases) {
        const QString korean = Settings().StatusLine(c.live);
        EXPECT_TRUE(korean.startsWith(QString::fromUtf8("학교에서 정한 반 3학년 1반 (nrgs)")))
            << korean.toStdString();
        EXPECT_TRUE(korean.contains(QString::fromUtf8(c.korean))) << korean.toStdString();
        const QString english = Settings(UiLanguage::kEnglish).StatusLine(c.live);
        EXPECT_TRUE(english.contains(QString::fromUtf8(c.english))) << english.toStdString();
    }
    // What waits is told on the class's line, and only when it is known.
    EXPECT_TRUE(
        Settings()
            .StatusLine({status(false, ""), 3})
            .contains(QString::fromUtf8("학교에서 정한 반 3학년 1반 (nrgs) · 보낼 기록 3개\n")));
    EXPECT_TRUE(Settings(UiLanguage::kEnglish)
                    .StatusLine({status(false, ""), 3})
                    .contains(QStringLiteral("(nrgs) · waiting to send: 3\n")));
    EXPECT_FALSE(Settings().StatusLine({status(true, ""), -1}).contains(QString::fromUtf8("보낼")));
}
