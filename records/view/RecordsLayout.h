#pragma once
// The records screen's two picture buttons, in client pixels: read by the records screen
// and the picture generator.
#include "platform/Rect.h"

inline constexpr QRect kRecordsExportButton = RectFromEdges(394, 312, 486, 342);  ///< 내보내기
inline constexpr QRect kRecordsHomeButton = RectFromEdges(496, 312, 588, 342);    ///< 시작화면
