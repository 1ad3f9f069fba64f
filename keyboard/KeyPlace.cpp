/*
 * Maps a US-QWERTY character to its row, column and Shift state, and from there to a finger. The
 * row strings are the only data: a character's index in its string is its column. PlaceOf does the
 * search, and the queries on a key's shift, stretch and finger go through it, so each has its own
 * answer for a character not found.
 */
#include "keyboard/KeyPlace.h"

#include <cstring>

namespace {

struct Row {
    const char* pPlain;
    // Parallel to pPlain and must match its length, since all three strings are indexed by the
    // same column.
    const char* pShifted;
    /// The finger of each column: digits of Finger, left to right.
    const char* pFingers;
};

// Columns of the letter rows: pinky, ring, middle, two for the index finger of each hand,
// then middle, ring and pinky for whatever lies right of them.
constexpr Row kRows[kKeyRows] = {
    {"`1234567890-=", "~!@#$%^&*()_+", "0012334456777"},
    {"qwertyuiop[]\\", "QWERTYUIOP{}|", "0123344567777"},
    {"asdfghjkl;'", "ASDFGHJKL:\"", "01233445677"},
    {"zxcvbnm,./", "ZXCVBNM<>?", "0123344567"},
    {" ", " ", "8"},
};

constexpr const char* kFingerNames[kFingerCount] = {
    "왼손 소지",   "왼손 약지",   "왼손 중지",   "왼손 검지", "오른손 검지",
    "오른손 중지", "오른손 약지", "오른손 소지", "엄지",
};

}  // namespace

const char* RowKeys(int nRow) { return kRows[nRow].pPlain; }

std::optional<KeyPlace> PlaceOf(char key) {
    // strchr also matches the terminating zero, so key 0 would otherwise come back as a column
    // past the row's end.
    if (key == 0) return std::nullopt;
    for (int nRow = 0; nRow < kKeyRows; ++nRow) {
        // Plain is searched first, so the space, which is in both strings, never needs Shift.
        if (const char* p = std::strchr(kRows[nRow].pPlain, key))
            return KeyPlace{nRow, int(p - kRows[nRow].pPlain), false};
        if (const char* p = std::strchr(kRows[nRow].pShifted, key))
            return KeyPlace{nRow, int(p - kRows[nRow].pShifted), true};
    }
    return std::nullopt;
}

char KeyAt(int nRow, int nColumn, bool bShift) {
    return (bShift ? kRows[nRow].pShifted : kRows[nRow].pPlain)[nColumn];
}

char PlainKey(char key) {
    const auto place = PlaceOf(key);
    return place ? KeyAt(place->nRow, place->nColumn, false) : key;
}

bool NeedsShift(char key) {
    const auto place = PlaceOf(key);
    return place && place->bShift;
}

bool IsStretch(char key) {
    const auto place = PlaceOf(key);
    if (!place || place->nRow == 4) return false;
    const int nColumn = place->nColumn;
    // The digit row starts one key further left, so its inner columns are 5 and 6, not 4 and 5.
    if (place->nRow == 0) return nColumn == 0 || nColumn == 5 || nColumn == 6 || nColumn >= 11;
    return nColumn == 4 || nColumn == 5 || nColumn >= 10;
}

Finger FingerOf(char key) {
    const auto place = PlaceOf(key);
    if (!place) return Finger::Thumb;
    return static_cast<Finger>(kRows[place->nRow].pFingers[place->nColumn] - '0');
}

// Relies on the enum order: left-hand fingers come first, and Thumb counts as not left.
bool IsLeftHand(Finger finger) { return finger <= Finger::LeftIndex; }

const char* FingerName(Finger finger) { return kFingerNames[static_cast<int>(finger)]; }

const char* ShiftName(char key) {
    return IsLeftHand(FingerOf(key)) ? "오른쪽 Shift" : "왼쪽 Shift";
}
