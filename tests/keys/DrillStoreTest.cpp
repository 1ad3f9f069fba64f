#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <limits>

#include "keys/DrillStore.h"
#include "testing/StrangeFiles.h"

namespace {

DrillState SomeState() {
    DrillState state;
    state.nTargetKpm = 250;
    state.introduced = "dkfj;a";
    state.stats['k'] = {312.5, 0.02, 40};
    state.stats[';'] = {180, 0, 9};
    return state;
}

}  // namespace

TEST(DrillStoreTest, EachLayoutKeepsItsOwnStateInOneFile) {
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("keydrill.txt").toStdString();
    CDrillFile file(path);
    EXPECT_FALSE(file.Load("2"));
    DrillState english = SomeState();
    english.introduced = "ea";
    ASSERT_TRUE(file.Save("en", english, nullptr));
    ASSERT_TRUE(file.Save("2", SomeState(), nullptr));
    DrillState changed = SomeState();
    changed.stats['k'].nSamples = 41;
    ASSERT_TRUE(file.Save("2", changed, nullptr));

    const auto korean = file.Load("2");
    ASSERT_TRUE(korean);
    EXPECT_EQ(korean->nTargetKpm, 250);
    EXPECT_EQ(korean->introduced, "dkfj;a");
    EXPECT_DOUBLE_EQ(korean->stats.at('k').dMs, 312.5);
    EXPECT_DOUBLE_EQ(korean->stats.at('k').dErrorRate, 0.02);
    EXPECT_EQ(korean->stats.at('k').nSamples, 41);
    EXPECT_EQ(korean->stats.size(), 2u);
    ASSERT_TRUE(file.Load("en"));
    EXPECT_EQ(file.Load("en")->introduced, "ea");
    EXPECT_FALSE(file.Load("3f"));
}

TEST(DrillStoreTest, DamagedLinesAreSkipped) {
    const auto state = ParseDrillState(
        "2 target -5\n2 keys 100 abc 9 107\n2 key 107 x\n2 key 32 100 0 3\n2\n\n", "2");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->nTargetKpm, kDefaultTargetKpm);
    EXPECT_EQ(state->introduced, "d");  // reading stops at the first word that is no number
    EXPECT_TRUE(state->stats.empty());
}

// Figures read from the file stay within what the drill can take: a target a learner can
// set, a count that one more strike cannot overflow, an error rate no more than every strike.
TEST(DrillStoreTest, FiguresReadAreBounded) {
    const auto state = ParseDrillState(
        "2 target 20\n2 keys 100 107 100 107 115\n2 key 100 300 7 2147483647\n"
        "2 key 107 -1 0 5\n2 key 115 200 -0.5 5\n2 key 102 200 0 -5\n",
        "2");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->nTargetKpm, kMinTargetKpm);
    EXPECT_EQ(state->introduced, "dks");
    ASSERT_EQ(state->stats.size(), 1u);
    KeyStat stat = state->stats.at('d');
    EXPECT_DOUBLE_EQ(stat.dErrorRate, 1.0);
    const int nBefore = stat.nSamples;
    ASSERT_LT(nBefore, std::numeric_limits<int>::max());
    stat.Add(250, false);
    EXPECT_EQ(stat.nSamples, std::min(nBefore + 1, kMaxSamples));  // counting goes on, never over
    EXPECT_EQ(ParseDrillState("2 target 5000\n", "2")->nTargetKpm, kMaxTargetKpm);
}

// A line indented by hand is the layout's line: read once, and written back plain in place
// of itself, so that its keys are not read twice at the next start.
TEST(DrillStoreTest, AnIndentedLineIsReadOnceAndReplaced) {
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("keydrill.txt").toStdString();
    { std::ofstream(path) << "  2 keys 100 107\n\t2 key 107 300 0.1 20\n en keys 101\n"; }
    CDrillFile file(path);
    for (int nRun = 0; nRun < 3; ++nRun) {
        const auto state = file.Load("2");
        ASSERT_TRUE(state);
        EXPECT_EQ(state->introduced, "dk") << "run " << nRun;
        EXPECT_EQ(state->stats.at('k').nSamples, 20);
        ASSERT_TRUE(file.Save("2", *state, nullptr));
    }
    EXPECT_EQ(file.Load("en")->introduced, "e");
}

TEST(DrillStoreTest, AFailedSaveReportsWhy) {
    CDrillFile file("/nonexistent-folder/keydrill.txt");
    std::string reason;
    EXPECT_FALSE(file.Save("2", SomeState(), &reason));
    EXPECT_FALSE(reason.empty());
}

// A FIFO or a device as the drill's file: the drill starts afresh, and a save says why it
// could not keep the state, leaving the name as it was.
TEST(DrillStoreTest, AFileThatIsNoFileIsNeitherReadNorWritten) {
    for (const StrangeFile kind : kStrangeFiles) {
        QTemporaryDir dir;
        const std::string path = QDir(dir.path()).filePath("keydrill.txt").toStdString();
        ASSERT_TRUE(MakeStrangeFile(kind, path)) << Name(kind);
        CDrillFile file(path);
        EXPECT_FALSE(file.Load("2")) << Name(kind);
        if (kind == StrangeFile::Fifo) {  // a device is not written to, not even to try
            std::string reason;
            EXPECT_FALSE(file.Save("2", SomeState(), &reason));
            EXPECT_EQ(reason, path + " 파일이 일반 파일이 아니라서 쓰지 않았습니다.");
        }
    }
}

TEST(DrillStoreTest, MissesPassedMarksPlacementAndStagesSurviveAndOlderFilesCountAsPlaced) {
    DrillState state = SomeState();
    state.bPlaced = true;
    state.nPassedStages = 0b1001;
    state.stats['k'].nMissBits = 0b101;
    state.stats['k'].bPassed = true;
    const auto read = ParseDrillState(FormatDrillState("2", state), "2");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->bPlaced);
    EXPECT_EQ(read->nPassedStages, 0b1001u);
    EXPECT_EQ(read->stats.at('k').nMissBits, 0b101u);
    EXPECT_TRUE(read->stats.at('k').bPassed);
    EXPECT_FALSE(read->stats.at(';').bPassed);

    // Written before the first lesson could place a learner: the target stands as it was.
    const auto older = ParseDrillState("2 target 180\n2 keys 100\n2 key 100 250 0 12\n", "2");
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->bPlaced);
    EXPECT_EQ(older->stats.at('d').nSamples, 12);
    EXPECT_EQ(older->nPassedStages, 0u);
    EXPECT_FALSE(ParseDrillState("2 target 180\n2 placed 0\n", "2")->bPlaced);
}

// What came later (a hand-set target, the lessons, the lesson under way, a key's focused
// lessons and its stepping aside) is kept; a file written before any of it reads with the
// target following the learner, no lesson under way and no key weak.
TEST(DrillStoreTest, TargetLessonsAndWeakKeysSurviveAndOlderFilesReadWithoutThem) {
    DrillState state = SomeState();
    state.bManualTarget = true;
    state.nLessons = 41;
    state.focus = 'k';
    state.nLessonLeft = 37;
    state.stats['k'].nFocusLessons = 2;
    state.stats[';'].bWeak = true;
    state.stats[';'].nAsideAt = 33;
    const auto read = ParseDrillState(FormatDrillState("3f", state), "3f");
    ASSERT_TRUE(read);
    EXPECT_EQ(FormatDrillState("3f", *read), FormatDrillState("3f", state));
    EXPECT_TRUE(read->bManualTarget);
    EXPECT_EQ(read->focus, 'k');
    EXPECT_EQ(read->nLessonLeft, 37);
    EXPECT_TRUE(read->stats.at(';').bWeak);

    const auto older =
        ParseDrillState("2 target 180\n2 placed 1\n2 keys 100 107\n2 key 107 250 0 12 5 1\n", "2");
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->bManualTarget);
    EXPECT_EQ(older->nLessons, 0);
    EXPECT_EQ(older->nLessonLeft, 0);
    EXPECT_TRUE(older->stats.at('k').bPassed);
    EXPECT_FALSE(older->stats.at('k').bWeak);
    EXPECT_EQ(older->stats.at('k').nFocusLessons, 0);

    const auto damaged = ParseDrillState("2 lesson 7 40\n2 lesson 107 99999\n2 lessons -3\n", "2");
    EXPECT_EQ(damaged->focus, 'k');
    EXPECT_EQ(damaged->nLessonLeft, 1000) << "a lesson's keys left stay bounded";
    EXPECT_EQ(damaged->nLessons, 0);
}
