#include "keyboard/KeyboardGeometry.h"

#include <cstring>

#include "keyboard/KeyPlace.h"

namespace {

constexpr double kUnit = 37.6;  // pixels a key unit
constexpr int kRowHeight = 35;
constexpr int kGap = 3;
// Where each row's first character key starts, in units (space bar: after Ctrl, Win, Alt, 한자).
constexpr double kRowStart[kKeyRows] = {0, 1.5, 1.75, 2.25, 5.25};
constexpr double kSpaceWidth = 5.0;

QRect UnitRect(int nRow, double dFrom, double dWidth) {
    const int x0 = kKeyboardArea.left() + int(dFrom * kUnit);
    const int x1 = kKeyboardArea.left() + int((dFrom + dWidth) * kUnit);
    return QRect(x0, kKeyboardArea.top() + nRow * kRowHeight, x1 - x0 - kGap, kRowHeight - kGap);
}

}  // namespace

QRect KeyRect(char plainKey) {
    const auto place = PlaceOf(plainKey);
    if (!place || place->bShift) return QRect();
    // The backslash key ends the top letter row one and a half units wide.
    const double dWidth = place->nRow == kKeyRows - 1 ? kSpaceWidth : plainKey == '\\' ? 1.5 : 1.0;
    return UnitRect(place->nRow, kRowStart[place->nRow] + place->nColumn, dWidth);
}

QRect ShiftRect(bool bLeft) { return bLeft ? UnitRect(3, 0, 2.25) : UnitRect(3, 12.25, 2.75); }

const std::vector<OtherKey>& OtherKeys() {
    static const std::vector<OtherKey> keys = {
        {UnitRect(0, 13, 2), "Back"},        {UnitRect(1, 0, 1.5), "Tab"},
        {UnitRect(2, 0, 1.75), "Caps"},      {UnitRect(2, 12.75, 2.25), "Enter"},
        {UnitRect(4, 0, 1.5), "Ctrl"},       {UnitRect(4, 1.5, 1.25), ""},
        {UnitRect(4, 2.75, 1.25), "Alt"},    {UnitRect(4, 4, 1.25), "한자"},
        {UnitRect(4, 10.25, 1.25), "한/영"}, {UnitRect(4, 11.5, 1.25), "Alt"},
        {UnitRect(4, 12.75, 1.25), ""},      {UnitRect(4, 14, 1), "Ctrl"},
    };
    return keys;
}
