#pragma once
// The short practice screen's layout.
#include "engine/PracticeLayout.h"

inline constexpr PracticeLayout kShortLayout{
    {75, 128, 450, 55, 55},  // marks under the field, 56 at most a sentence
    0,                       // timer
    136,
    137,
    138,                                // screen, 문장선택 and 시작화면 pictures
    RectFromEdges(508, 313, 588, 344),  // 문장선택
    RectFromEdges(508, 271, 588, 302),  // 시작화면
    RectFromEdges(508, 271, 588, 344),  // the button column
    QRect(75, 105, 445, 16),            // the field: 55 bytes at 8 pixels
    QPoint(75, 80),                     // the sentence
    QPoint(226, 297),                   // 평균타수
};

/// The other three figures of the short screen.
inline constexpr QPoint kBestAt(103, 311);     ///< 최고타수
inline constexpr QPoint kErrorsAt(260, 331);   ///< 오타수
inline constexpr QPoint kCurrentAt(370, 303);  ///< 현재타수
