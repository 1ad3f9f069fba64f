/*
 * Drives CKeyRun with scripted lines and explicit times, checking how presses are judged and
 * counted and how judged strokes reach both the line source and the records sink. It also checks
 * what Restart clears, and the length and spacing of the lines CStageLines draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "keys/KeyRun.h"
#include "keys/StageLines.h"
#include "testing/KeyFakes.h"

TEST(KeyRunTest, AWrongKeyIsCountedAndTheRunWaits) {
    CScriptedLines lines({"as", "df"});
    CStrokeLog records;
    CKeyRun run(lines, &records);
    EXPECT_TRUE(run.Press('a', 1000));
    EXPECT_FALSE(run.Press('d', 1200));  // planted wrong key
    EXPECT_EQ(run.Expected(), 's');
    EXPECT_FALSE(run.Press(0, 1250));  // a key with no character is not judged
    EXPECT_TRUE(run.Press('s', 1300));
    EXPECT_EQ(run.Line(), "df");
    EXPECT_EQ(run.Pos(), 0);
    EXPECT_TRUE(run.Press('d', 1600));
    EXPECT_EQ(run.Right(), 3);
    EXPECT_EQ(run.Wrong(), 1);
    EXPECT_EQ(run.Accuracy(), 75);
    // Three right keys lie between 1000 and 1600 ms. The first has no interval before it, so two
    // keys over 600 ms give 200 a minute.
    EXPECT_EQ(run.KeysPerMinute(), 2 * 60000 / 600);
    ASSERT_EQ(records.m_heard.size(), 4u);
    EXPECT_EQ(records.m_heard[1].expected, 's');
    EXPECT_EQ(records.m_heard[1].struck, 'd');
    EXPECT_EQ(records.m_heard[0].nSincePrevMs, -1);
    // Measured from the wrong press at 1200, not the last right one at 1000; the unjudged press at
    // 1250 does not move it.
    EXPECT_EQ(records.m_heard[2].nSincePrevMs, 100);
    EXPECT_EQ(lines.m_heard.size(), 4u);
}

TEST(KeyRunTest, RestartClearsTheFigures) {
    CScriptedLines lines({"ab", "cd"});
    CKeyRun run(lines);
    run.Press('x', 0);
    run.Restart();
    EXPECT_EQ(run.Line(), "cd");
    EXPECT_EQ(run.Wrong(), 0);
    EXPECT_EQ(run.Accuracy(), 100);
    EXPECT_EQ(run.KeysPerMinute(), 0);
}

TEST(KeyRunTest, StageLinesUseOnlyTheStageKeysInGroups) {
    CStageLines lines("asdf", 7);
    for (int i = 0; i < 20; ++i) {
        const std::string line = lines.NextLine();
        EXPECT_LE(line.size(), size_t(kLineKeys));
        EXPECT_GE(line.size(), size_t(kLineKeys - 6));
        EXPECT_EQ(line.find_first_not_of("asdf "), std::string::npos) << line;
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_NE(line.front(), ' ');
    }
}
