// The program's own settings file and the size a first start picks.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/ProgramSettings.h"
#include "testing/StrangeFiles.h"

namespace {

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteAll(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(ProgramSettingsTest, AChosenSizeIsKeptAndOtherLinesStayAsTheyWere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    CProgramSettings settings;
    settings.Load(path);  // no file yet
    EXPECT_EQ(settings.ScreenSize(), CProgramSettings::kUnchosen);

    WriteAll(path, "# mine\r\nword-run=40\r\nscreen-size=125\r\n");
    settings.Load(path);
    EXPECT_EQ(settings.ScreenSize(), 125);
    settings.SetScreenSize(CProgramSettings::kFit);
    ASSERT_TRUE(settings.Save(path));
    EXPECT_EQ(ReadAll(path), "# mine\nword-run=40\nscreen-size=fit\n");

    CProgramSettings again;
    again.Load(path);
    EXPECT_EQ(again.ScreenSize(), CProgramSettings::kFit);
    again.SetScreenSize(200);
    ASSERT_TRUE(again.Save(path));
    EXPECT_EQ(ReadAll(path), "# mine\nword-run=40\nscreen-size=200\n");
}

TEST(ProgramSettingsTest, SoundAndTheShortRunAreKeptWhereTheyWereRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    WriteAll(path, "sound=loud\nshort-run=x\n");
    CProgramSettings settings;
    settings.Load(path);
    EXPECT_EQ(settings.Sound(), std::nullopt);  // neither is one of ours: not kept yet
    EXPECT_EQ(settings.ShortRun(), std::nullopt);
    settings.SetSound(0);
    settings.SetShortRun(12);
    ASSERT_TRUE(settings.Save());  // where it was read
    EXPECT_EQ(ReadAll(path), "sound=off\nshort-run=12\n");
    CProgramSettings again;
    again.Load(path);
    EXPECT_EQ(again.Sound(), 0);
    EXPECT_EQ(again.ShortRun(), 12);
}

TEST(ProgramSettingsTest, ASizeNotOfferedCountsAsUnchosen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    for (const char* bytes : {"screen-size=175\n", "screen-size=\n", "screen-size=big\n"}) {
        WriteAll(path, bytes);
        CProgramSettings settings;
        settings.Load(path);
        EXPECT_EQ(settings.ScreenSize(), CProgramSettings::kUnchosen) << bytes;
    }
}

TEST(ProgramSettingsTest, AFailedSaveIsReported) {
    CProgramSettings settings;
    settings.SetScreenSize(150);
    EXPECT_FALSE(settings.Save(QStringLiteral("/nonexistent-folder/settings.ini")));
}

TEST(ProgramSettingsTest, AFirstStartPicksTheLargestSizeThatFitsComfortably) {
    const QSize border(12, 40);
    const struct {
        QSize available;
        int nPercent;
    } cases[] = {
        {{1920, 1050}, 200},                       // 1200 x 800 with its frame
        {{1366, 738}, 150},                        // 912 x 610
        {{1280, 660}, 100},                        // 150 % would take more than 90 % of the height
        {{1000, 740}, 100},                        // or of the width
        {{800, 600}, 100},   {{3840, 2100}, 200},  // never beyond 200 %
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstScreenSize(c.available, border), c.nPercent) << c.available.width();
    }
}

// A FIFO or a link to an endless device in place of the file: read without waiting for a
// writer or filling the memory, it counts as no settings, and a save leaves it as it is.
TEST(ProgramSettingsTest, AFileThatIsNoRegularFileNeitherHangsNorIsReplaced) {
    for (const StrangeFile kind : kStrangeFiles) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        ASSERT_TRUE(MakeStrangeFile(kind, path.toStdString())) << Name(kind);
        CProgramSettings settings;
        settings.Load(path);
        EXPECT_EQ(settings.ScreenSize(), CProgramSettings::kUnchosen) << Name(kind);
        settings.SetScreenSize(150);
        EXPECT_FALSE(settings.Save(path)) << Name(kind);
        EXPECT_FALSE(QFileInfo(path).isFile()) << Name(kind);
    }
}

}  // namespace
