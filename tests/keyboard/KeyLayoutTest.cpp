#include <gtest/gtest.h>

#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"
#include "keyboard/KeyboardGeometry.h"
#include "keys/Stages.h"

TEST(KeyPlaceTest, FingerAndShiftOfKeys) {
    struct Row {
        char key;
        const char* finger;
        bool bShift;
        const char* shift;
    };
    const Row rows[] = {
        {'a', "왼손 소지", false, ""},
        {'f', "왼손 검지", false, ""},
        {'g', "왼손 검지", false, ""},
        {'h', "오른손 검지", false, ""},
        {';', "오른손 소지", false, ""},
        {'\'', "오른손 소지", false, ""},
        {'R', "왼손 검지", true, "오른쪽 Shift"},
        {'P', "오른손 소지", true, "왼쪽 Shift"},
        {'!', "왼손 소지", true, "오른쪽 Shift"},
        {'6', "오른손 검지", false, ""},
        {'c', "왼손 중지", false, ""},
        {'.', "오른손 약지", false, ""},
        {' ', "엄지", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_STREQ(FingerName(FingerOf(row.key)), row.finger);
        EXPECT_EQ(NeedsShift(row.key), row.bShift);
        if (row.bShift) {
            EXPECT_STREQ(ShiftName(row.key), row.shift);
        }
    }
    EXPECT_EQ(PlainKey('A'), 'a');
    EXPECT_EQ(PlainKey('{'), '[');
    EXPECT_FALSE(PlaceOf('\t'));
}

TEST(KeyLayoutTest, KeysThatTypeAWord) {
    struct Row {
        const char* layout;
        const char* word;
        const char* keys;  ///< empty: the word cannot be typed so
    };
    const Row rows[] = {
        {"2", "한글", "gksrmf"}, {"2", "했다", "goTek"}, {"2", "과자", "rhkwk"},
        {"2", "닭", "ekfr"},     {"2", "꿈", "Rna"},     {"3f", "한글", "mfskgw"},
        {"3f", "닭", "uf@"},     {"3f", "꿈", "kkbz"},   {"3f", "의", "j8"},
        {"39", "닭", "ufD"},     {"39", "넋", "htxq"},   {"en", "Hello", "Hello"},
        {"3f", "과", "k/f"},     {"3f", "원", "j9ts"},   {"39", "왜", "j/r"},
        {"2", "원", "dnjs"},     {"2", "a", ""},         {"en", "한", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + " " + row.word);
        std::string keys;
        const bool bTyped = CKeyLayout::Of(row.layout).KeysOf(QString::fromUtf8(row.word), keys);
        EXPECT_EQ(bTyped, *row.keys != 0);
        if (bTyped) {
            EXPECT_EQ(keys, row.keys);
        }
    }
}

TEST(KeyLayoutTest, StagesDrillTheirKeysOnEachLayout) {
    struct Row {
        Stage stage;
        const char* layout;
        const char* keys;
    };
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
        std::erase(expected, ' ');
        EXPECT_EQ(StageKeys(row.stage, CKeyLayout::Of(row.layout)), expected);
    }
    EXPECT_EQ(StageKeys(Stage::ShiftedKeys, CKeyLayout::English()), "QWERTYUIOPASDFGHJKLZXCVBNM");
    const std::string signs = StageKeys(Stage::DigitsAndSigns, CKeyLayout::Hangul("2"));
    EXPECT_EQ(signs, StageKeys(Stage::DigitsAndSigns, CKeyLayout::English()));
    EXPECT_NE(signs.find('1'), std::string::npos);
    EXPECT_NE(signs.find('?'), std::string::npos);
    EXPECT_EQ(signs.find('a'), std::string::npos);
}

TEST(KeyLayoutTest, TheStagesTogetherDrillEveryJamoKeyOfEachLayout) {
    for (const char* id : {"2", "3f", "39"}) {
        const CKeyLayout layout = CKeyLayout::Hangul(id);
        std::string drilled;
        for (int n = 0; n < kStageCount; ++n) drilled += StageKeys(Stage(n), layout);
        for (char key = '!'; key < 0x7F; ++key) {
            const bool bOwnLegend =
                !NeedsShift(key) || layout.Legend(key) != layout.Legend(PlainKey(key));
            if (layout.IsJamo(key) && bOwnLegend && PlaceOf(key)) {
                EXPECT_NE(drilled.find(key), std::string::npos) << id << " " << key;
            }
        }
    }
}

TEST(KeyLayoutTest, SebeolsikFinalsAreKnownApartFromInitialsOfTheSameJamo) {
    const CKeyLayout final3 = CKeyLayout::Hangul("3f");
    EXPECT_EQ(final3.Legend('j'), final3.Legend('a'));  // ㅇ: initial on j, final on a
    EXPECT_FALSE(final3.IsFinal('j'));
    EXPECT_TRUE(final3.IsFinal('a'));
    EXPECT_TRUE(CKeyLayout::Hangul("39").IsFinal('x'));
    EXPECT_FALSE(CKeyLayout::Hangul("2").IsFinal('r'));  // dubeolsik: one key for both
    EXPECT_FALSE(CKeyLayout::English().IsFinal('a'));
}

TEST(KeyboardGeometryTest, TheBackslashKeyIsOneAndAHalfUnitsWideAndEndsItsRowWithBackspace) {
    const QRect backslash = KeyRect('\\'), q = KeyRect('q'), w = KeyRect('w');
    const int nUnit = w.left() - q.left();
    EXPECT_NEAR(backslash.width() + (nUnit - q.width()), 1.5 * nUnit, 1.0);
    EXPECT_EQ(backslash.right(), OtherKeys().front().rc.right()) << "flush with Backspace";
}
