// What 환경설정 keeps in the program's own settings: the size the settings show before one is
// chosen, and a file that cannot be written named in the message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/ProgramSettings.h"
#include "start/KeepSettings.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"

TEST(KeepSettingsTest, BeforeOneIsChosenTheSizeShownIsTheListedOneNearestTheWindows) {
    CProgramSettings settings;
    const struct {
        double dScale;
        int nShown;
    } rows[] = {{1.0, 100}, {1.1, 100}, {1.2, 125}, {1.4, 150}, {1.8, 200}, {3.0, 200}};
    for (const auto& row : rows) EXPECT_EQ(ScreenSizeInUse(settings, row.dScale), row.nShown);
    settings.SetScreenSize(CProgramSettings::kFit);
    EXPECT_EQ(ScreenSizeInUse(settings, 1.0), CProgramSettings::kFit) << "a choice stands";
}

TEST(KeepSettingsTest, AFileThatCannotBeWrittenIsNamedWithTheSettingNotKept) {
    CTempWorkDir dir;
    CProgramSettings settings;
    settings.Load();
    KeepWordRunLength(settings, 20, 20);
    EXPECT_FALSE(QFile::exists(QStringLiteral("settings.ini"))) << "unchanged, nothing written";
    // A folder in place of the file cannot be replaced.
    QDir(dir.Path()).mkdir(QStringLiteral("settings.ini"));
    QString caption, text;
    AnswerMessageBox(caption, text);
    KeepWordRunLength(settings, 20, 50);
    EXPECT_EQ(text, QString::fromUtf8("낱말연습 낱말 수를 settings.ini에 저장하지 못했습니다."));
    AnswerMessageBox(caption, text);
    KeepScreenSize(settings, 150);
    EXPECT_EQ(text, QString::fromUtf8("화면 크기를 settings.ini에 저장하지 못했습니다."));
}
