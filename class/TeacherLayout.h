#pragma once
// Where the teacher's view's parts lie, in client pixels: its table and its columns, the
// period tabs, and its two picture buttons (read by the picture generator too), which sit
// where the records screen has its own. A learner's charts take the records screen's places.
#include <QRectF>

#include "engine/UiLanguage.h"
#include "platform/Rect.h"

inline constexpr QRect kTeacherExportButton = RectFromEdges(394, 312, 486, 342);  ///< 내보내기
inline constexpr QRect kTeacherCloseButton = RectFromEdges(496, 312, 588, 342);   ///< 닫기

/// The pictures of each language: the screen, then the lit 내보내기 and 닫기 buttons.
struct TeacherPictures {
    int nScreen, nExport, nClose;
};
inline constexpr TeacherPictures kTeacherPictures[] = {{165, 166, 167}, {172, 173, 174}};
constexpr const TeacherPictures& TeacherPicturesOf(UiLanguage language) {
    return kTeacherPictures[static_cast<int>(language)];
}

inline constexpr QRectF kTeacherTableBox(12, 46, 576, 260);
inline constexpr QRectF kTeacherFooterBox(12, 312, 372, 58);
inline constexpr QRectF kTeacherHintBox(394, 344, 194, 32);
inline constexpr double kTeacherHeaderTop = 50, kTeacherHeaderHeight = 20, kTeacherRowHeight = 17;
/// The top of the table's first row.
inline constexpr double kTeacherRowsTop = kTeacherHeaderTop + kTeacherHeaderHeight + 2;
/// Each column's width, from the left edge at x 18.
inline constexpr double kTeacherColumnWidths[] = {90, 64, 52, 52, 54, 52, 56, 36, 42, 62};

constexpr QRectF TeacherColumnRect(int nColumn, double y, double height) {
    double x = 18;
    for (int n = 0; n < nColumn; ++n) x += kTeacherColumnWidths[n];
    return QRectF(x, y, kTeacherColumnWidths[nColumn], height);
}
constexpr QRect TeacherPeriodTabRect(int n) { return QRect(376 + 72 * n, 12, 68, 24); }
