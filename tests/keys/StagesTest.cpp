// The keys each classic stage drills on each layout.
#include <gtest/gtest.h>

#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"
#include "keys/Stages.h"

TEST(StagesTest, StagesDrillTheirKeysOnEachLayout) {
    struct Row {
        Stage stage;
        const char* layout;
        const char* keys;
    };
    // The same stage can differ by layout: ';' is drilled on the home row of "en" and "3f" but not
    // of "2".
    const Row rows[] = {
        {Stage::HomeRow, "2", "asdfjkl"},
        {Stage::HomeRow, "en", "asdfjkl;"},
        {Stage::HomeRow, "3f", "asdfjkl;"},
        {Stage::UpperRow, "2", "qweruiop"},
        {Stage::LowerRow, "2", "zxcvm"},
        {Stage::LowerRow, "en", "zxcvm,./"},
        {Stage::CentreColumns, "2", "tygh bn"},
        {Stage::ShiftedKeys, "2", "QWERTOP"},
        {Stage::AllKeys, "2", "qwertyuiopasdfghjklzxcvbnm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(StageName(row.stage)) + " " + row.layout);
        std::string expected = row.keys;
        // The space only sets the two halves of "tygh bn" apart; the comparison is with "tyghbn",
        // order included.
        std::erase(expected, ' ');
        EXPECT_EQ(StageKeys(row.stage, CKeyLayout::Of(row.layout)), expected);
    }
    EXPECT_EQ(StageKeys(Stage::ShiftedKeys, CKeyLayout::English()), "QWERTYUIOPASDFGHJKLZXCVBNM");
    const std::string signs = StageKeys(Stage::DigitsAndSigns, CKeyLayout::Hangul("2"));
    // One string for both languages: the digits and signs do not follow the layout.
    EXPECT_EQ(signs, StageKeys(Stage::DigitsAndSigns, CKeyLayout::English()));
    EXPECT_NE(signs.find('1'), std::string::npos);
    EXPECT_NE(signs.find('?'), std::string::npos);
    EXPECT_EQ(signs.find('a'), std::string::npos);
}

TEST(StagesTest, TheStagesTogetherDrillEveryJamoKeyOfEachLayout) {
    for (const char* id : {"2", "3f", "39"}) {
        const CKeyLayout layout = CKeyLayout::Hangul(id);
        std::string drilled;
        for (int n = 0; n < kStageCount; ++n) drilled += StageKeys(Stage(n), layout);
        // Runs over printable ASCII after the space, '!' to '~'.
        for (char key = '!'; key < 0x7F; ++key) {
            // A shifted key with the same legend as its plain key needs no drill of its own. On
            // "2" the shifted stage has just QWERTOP, so 'A' may stay out only if its legend is
            // that of 'a'.
            const bool bOwnLegend =
                !NeedsShift(key) || layout.Legend(key) != layout.Legend(PlainKey(key));
            if (layout.IsJamo(key) && bOwnLegend && PlaceOf(key)) {
                EXPECT_NE(drilled.find(key), std::string::npos) << id << " " << key;
            }
        }
    }
}
