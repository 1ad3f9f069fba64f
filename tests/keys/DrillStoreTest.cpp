#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "keys/DrillStore.h"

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

TEST(DrillStoreTest, AFailedSaveReportsWhy) {
    CDrillFile file("/nonexistent-folder/keydrill.txt");
    std::string reason;
    EXPECT_FALSE(file.Save("2", SomeState(), &reason));
    EXPECT_FALSE(reason.empty());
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
