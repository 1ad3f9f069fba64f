// Where each key sits, which finger strikes it and the Shift it is typed with.
#include <gtest/gtest.h>

#include "keyboard/KeyPlace.h"

TEST(KeyPlaceTest, FingerAndShiftOfKeys) {
    struct Row {
        char key;
        const char* finger;
        bool bShift;
        const char* shift;
    };
    // Shift belongs to the hand that does not strike the key: R is struck by the left index
    // finger, so it takes the right Shift, and P the other way round. The 6 counts as a right-hand
    // key here.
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
    // PlainKey gives the character the same key types without Shift, for letters and for signs
    // alike. Tab has no place on the drawn keyboard.
    EXPECT_EQ(PlainKey('A'), 'a');
    EXPECT_EQ(PlainKey('{'), '[');
    EXPECT_FALSE(PlaceOf('\t'));
}
