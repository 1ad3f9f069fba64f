// Where the keyboard draws each key.
#include <gtest/gtest.h>

#include "keyboard/KeyboardGeometry.h"

TEST(KeyboardGeometryTest, TheBackslashKeyIsOneAndAHalfUnitsWideAndEndsItsRowWithBackspace) {
    const QRect backslash = KeyRect('\\'), q = KeyRect('q'), w = KeyRect('w');
    // The distance between neighbouring keys is one key plus its gap, so the gap is added to the
    // backslash's width before comparing; one pixel is left for rounding.
    const int nUnit = w.left() - q.left();
    EXPECT_NEAR(backslash.width() + (nUnit - q.width()), 1.5 * nUnit, 1.0);
    EXPECT_EQ(backslash.right(), OtherKeys().front().rc.right()) << "flush with Backspace";
}
