#pragma once
// The word practice screen's layout, read by the screen, its session, the picture generator
// and the tests.
#include "engine/PracticeLayout.h"

inline constexpr PracticeLayout kWordLayout{
    {180, 219, 250, 30, 30},  // marks under the field, 31 at most a word
    0,                        // timer
    180,
    181,
    182,                                // screen, 낱말선택 and 시작화면 pictures
    RectFromEdges(508, 313, 588, 344),  // 낱말선택
    RectFromEdges(508, 271, 588, 302),  // 시작화면
    RectFromEdges(508, 271, 588, 344),  // the button column
    QRect(180, 196, 240, 16),           // the field: 30 bytes at 8 pixels
    QPoint(300, 84),                    // the current word, centred on this point
    QPoint(70, 303),                    // the run's speed
};

/// The band the word, the chooser and the summary are drawn in.
inline constexpr QRect kWordBand = RectFromEdges(30, 48, 570, 250);
/// The next words, centred on this line.
inline constexpr int kUpcomingTop = 140;
/// The last finished words with their speeds.
inline constexpr QRect kRecentWords = RectFromEdges(40, 226, 560, 246);
/// The other figures, each a 16 pixel high text cell.
inline constexpr QPoint kAccuracyAt(170, 303);   ///< 정확도
inline constexpr QPoint kProgressAt(266, 303);   ///< 낱말: done / of the run
inline constexpr QPoint kLastSpeedAt(394, 303);  ///< 이번 낱말
/// The set chooser: two columns (Korean, English) of a row per set.
inline constexpr int kChooserColumnWidth = 220, kChooserRowHeight = 20;
inline constexpr int kChooserTop = kWordBand.top() + 52;
inline constexpr int kChooserLeft = kWordBand.center().x() - kChooserColumnWidth;
/// The figures' panel.
inline constexpr QRect kWordPanel = RectFromEdges(14, 256, 586, 372);
