#pragma once
// Where each key of a US-QWERTY keyboard sits and which finger strikes it. Keys are named
// by the character they give on US-QWERTY (the upper character with Shift), as the typing
// field names them: Hangul layouts are defined on these positions.
#include <optional>

enum class Finger {
    LeftPinky,
    LeftRing,
    LeftMiddle,
    LeftIndex,
    RightIndex,
    RightMiddle,
    RightRing,
    RightPinky,
    Thumb
};
inline constexpr int kFingerCount = 9;

/// A key's place: row 0 (digits) to 3 (lower letters), 4 the space bar; its column from
/// the row's first key; and whether the character needs Shift.
struct KeyPlace {
    int nRow = 0;
    int nColumn = 0;
    bool bShift = false;
};

inline constexpr int kKeyRows = 5;

/// The keys of a row without Shift, left to right ("`1234567890-=" ... " ").
const char* RowKeys(int nRow);
/// The place of a key; nullopt for a character no key gives.
std::optional<KeyPlace> PlaceOf(char key);
/// The character of the key at a place, with or without Shift.
char KeyAt(int nRow, int nColumn, bool bShift);
/// The key without Shift at the same place ('A' -> 'a', '!' -> '1').
char PlainKey(char key);
bool NeedsShift(char key);
/// Whether the key lies off its finger's own column: the index finger's inner one (T, G, B,
/// 5 and Y, H, N, 6) or the pinky's outer ones (`, -, =, [, ], \ and ').
bool IsStretch(char key);

/// The finger that strikes the key in ten-finger typing.
Finger FingerOf(char key);
bool IsLeftHand(Finger finger);
/// The finger's name as learners read it, in UTF-8 ("왼손 검지").
const char* FingerName(Finger finger);
/// The Shift key a shifted character is typed with: the other hand's ("오른쪽 Shift").
const char* ShiftName(char key);
