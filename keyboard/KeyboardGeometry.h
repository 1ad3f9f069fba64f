#pragma once
// Where the keyboard of the key-position screen draws each key: a 15-unit keyboard with
// the usual widths of Tab, CapsLock, Enter, the Shift keys and the space bar.
#include <QRect>
#include <vector>

/// The keyboard's area on the screen.
inline constexpr QRect kKeyboardArea(18, 202, 564, 175);

/// The rectangle of a character key (by its character without Shift); empty for none.
QRect KeyRect(char plainKey);
/// The rectangle of the left or right Shift key.
QRect ShiftRect(bool bLeft);

/// A key that types nothing in the drill (Tab, Enter, ...), drawn for the look of it.
struct OtherKey {
    QRect rc;
    const char* pLabel;
};
const std::vector<OtherKey>& OtherKeys();
