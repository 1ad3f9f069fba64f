#include "platform/UsKeyboard.h"

#include <cstring>

namespace {

// The rows of US-QWERTY by evdev code: the first code of a row, then the characters
// without and with Shift.
struct KeyRow {
    unsigned nFirst;
    const char* pPlain;
    const char* pShifted;
};
constexpr KeyRow kRows[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {57, " ", " "},
};
constexpr unsigned kEvdevOffset = 8;

char FromKeyCode(unsigned nXKeyCode, bool bShift) {
    const unsigned nEvdev = nXKeyCode - kEvdevOffset;
    for (const KeyRow& row : kRows) {
        if (nEvdev >= row.nFirst && nEvdev < row.nFirst + std::strlen(row.pPlain)) {
            return (bShift ? row.pShifted : row.pPlain)[nEvdev - row.nFirst];
        }
    }
    return 0;
}

// Qt keys of printable characters are their ASCII codes (letters upper case).
char FromQtKey(int nQtKey, bool bShift) {
    if (nQtKey < 0x20 || nQtKey > 0x7E) return 0;
    const char c = static_cast<char>(nQtKey);
    if (c >= 'A' && c <= 'Z') return bShift ? c : static_cast<char>(c - 'A' + 'a');
    if (!bShift) return c;
    for (const KeyRow& row : kRows) {
        if (const char* p = std::strchr(row.pPlain, c)) return row.pShifted[p - row.pPlain];
    }
    return c;  // already the shifted character
}

}  // namespace

char UsQwertyChar(unsigned nXKeyCode, int nQtKey, bool bShift) {
    return nXKeyCode != 0 ? FromKeyCode(nXKeyCode, bShift) : FromQtKey(nQtKey, bShift);
}
