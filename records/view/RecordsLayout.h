#pragma once
// Where the records screen's parts lie, in client pixels: its charts and tables, its tabs,
// and its two picture buttons (read by the picture generator too).
#include <QRectF>

#include "platform/Rect.h"

inline constexpr QRect kRecordsExportButton = RectFromEdges(394, 312, 486, 342);  ///< 내보내기
inline constexpr QRect kRecordsHomeButton = RectFromEdges(496, 312, 588, 342);    ///< 시작화면

// The charts' view: two charts on the left, the totals and the best per text on the right.
inline constexpr QRectF kRecordsSpeedBox(12, 46, 372, 160);
inline constexpr QRectF kRecordsAccuracyBox(12, 212, 372, 158);
inline constexpr QRectF kRecordsTotalsBox(394, 46, 194, 146);
inline constexpr QRectF kRecordsBestBox(394, 198, 194, 106);
/// The keys' hint: two lines of 11 px under the buttons.
inline constexpr QRectF kRecordsHintBox(394, 344, 194, 32);
// The keyboard's view: the heat map and the notes under it.
inline constexpr QRectF kRecordsHeatBox(12, 46, 576, 260);
inline constexpr QRectF kRecordsHeatNotesBox(12, 312, 372, 58);

// The tabs: the period and the view at the top, the measure and the layout in the heat
// map's panel, its layouts right-aligned.
constexpr QRect PeriodTabRect(int n) { return QRect(376 + 72 * n, 12, 68, 24); }
constexpr QRect ViewTabRect(int n) { return QRect(200 + 72 * n, 12, 68, 24); }
/// 반, on a teacher's computer: the class's view, before the records' own views.
inline constexpr QRect kRecordsClassTab = ViewTabRect(-1);
constexpr QRect MeasureTabRect(int n) { return QRect(20 + 64 * n, 52, 60, 22); }
constexpr QRect LayoutTabRect(int n, int nCount) {
    return QRect(584 - 88 * (nCount - n), 52, 84, 22);
}
