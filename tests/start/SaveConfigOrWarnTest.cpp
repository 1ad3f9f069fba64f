// Saving the settings from the start screen: a failure names the file and says why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/nrgs.h"
#include "start/Config.h"
#include "start/SaveConfigOrWarn.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"
#include "testing/Settings.h"

TEST(SaveConfigOrWarnTest, NamesTheFileWhenItCannotBeSaved) {
    CTempWorkDir dir;
    CSettingsForTest settings;
    LoadConfig();
    g_nRepeat = 8;
    EXPECT_TRUE(SaveConfigOrWarn());
    QFile file(kConfigFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("1\r\n8\r\n"));
    file.close();

    // A folder in place of the file cannot be replaced.
    QFile::remove(kConfigFileName);
    QDir(dir.Path()).mkdir(kConfigFileName);
    g_nRepeat = 9;
    QString caption, text;
    AnswerMessageBox(caption, text);
    EXPECT_FALSE(SaveConfigOrWarn());
    EXPECT_EQ(caption, QString::fromUtf8("나래글판"));
    // The reason in Korean: the file is read as it is now, and a folder cannot be read.
    EXPECT_EQ(text, QString::fromUtf8("설정 파일 nrgs.cfg를 저장하지 못했습니다: "
                                      "지금 파일을 읽을 수 없어 덮어쓰지 않고 그대로 둡니다."));
}
