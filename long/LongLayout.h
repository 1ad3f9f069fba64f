#pragma once
// The long practice screen's layout: three rows, each a line over its field.
#include "engine/PracticeLayout.h"

inline constexpr PracticeLayout kLongLayout{
    {68, 113, 468, 60, 58},  // marks under the active field, 59 at most a line
    1,                       // timer
    139,
    140,
    141,                                // screen, 문장선택 and 시작화면 pictures
    RectFromEdges(398, 316, 487, 350),  // 문장선택
    RectFromEdges(504, 315, 593, 349),  // 시작화면
    RectFromEdges(398, 315, 593, 349),  // the strip under both buttons
    QRect(68, 90, 463, 16),             // the first row's field: 57 bytes at 8 pixels
    QPoint(68, 65),                     // the first row's line
    QPoint(260, 330),                   // 평균타수
};

inline constexpr int kLongRows = 3;
inline constexpr int kLongRowHeight = 80;  ///< from one row to the next
