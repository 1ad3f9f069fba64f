// The keyboard highlight's moves over the start screen's five buttons.
#include <gtest/gtest.h>

#include "start/ButtonKeys.h"

namespace {

// Upper row: short, long; lower row: settings, game, About (tops 208 and 209, as drawn).
enum { kShort, kLong, kGame, kSetup, kAbout };
// Indexed by the codes above, in which the game comes before the settings although it stands to
// their right. Both corner points belong to the rectangle.
const std::vector<QRect> kButtons = {
    QRect(QPoint(147, 149), QPoint(258, 186)), QRect(QPoint(335, 149), QPoint(450, 187)),
    QRect(QPoint(255, 209), QPoint(329, 249)), QRect(QPoint(67, 208), QPoint(182, 249)),
    QRect(QPoint(393, 209), QPoint(566, 250)),
};

// One key press: the button highlighted before it, or -1 for none, and the one expected after it.
struct MoveCase {
    const char* name;
    int nFrom;
    KeyMove move;
    int nTo;
};

class ButtonKeysTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ButtonKeysTest, MovesToTheExpectedButton) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(MoveHighlight(kButtons, c.nFrom, c.move), c.nTo);
}

// Next goes by rows and then by left edge: short, long, settings, game, About. Up and Down take
// the nearest button of the other row: from short, with its centre near x = 202, the settings at
// 124 are nearer than the game at 292. Tops of 208 and 209 must count as one row, or Down from
// long would find only the settings, or Up from the game would reach them. With no row in that
// direction the highlight stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Moves, ButtonKeysTest,
    ::testing::Values(MoveCase{"NoneStartsAtTheFirst", -1, KeyMove::Next, kShort},
                      MoveCase{"NoneStartsAtTheFirstUpwardsToo", -1, KeyMove::Up, kShort},
                      MoveCase{"NextAlongTheRow", kShort, KeyMove::Next, kLong},
                      MoveCase{"NextIntoTheLowerRowFromItsLeft", kLong, KeyMove::Next, kSetup},
                      MoveCase{"NextByLeftNotByOrderOfCodes", kSetup, KeyMove::Next, kGame},
                      MoveCase{"NextWrapsRound", kAbout, KeyMove::Next, kShort},
                      MoveCase{"PreviousWrapsRound", kShort, KeyMove::Previous, kAbout},
                      MoveCase{"DownToTheNearestBelow", kShort, KeyMove::Down, kSetup},
                      MoveCase{"DownIgnoresAOnePixelHigherTop", kLong, KeyMove::Down, kAbout},
                      MoveCase{"UpToTheNearestAbove", kGame, KeyMove::Up, kShort},
                      MoveCase{"UpFromTheRightEnd", kAbout, KeyMove::Up, kLong},
                      MoveCase{"NothingAboveStaysPut", kLong, KeyMove::Up, kLong},
                      MoveCase{"NothingBelowStaysPut", kGame, KeyMove::Down, kGame}),
    [](const ::testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

}  // namespace
