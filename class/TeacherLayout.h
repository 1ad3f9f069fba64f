#pragma once
// The teacher's view's two picture buttons, in client pixels: read by the view and the
// picture generator. They sit where the records screen has its own.
#include "platform/Rect.h"

inline constexpr QRect kTeacherExportButton = RectFromEdges(394, 312, 486, 342);  ///< 내보내기
inline constexpr QRect kTeacherCloseButton = RectFromEdges(496, 312, 588, 342);   ///< 닫기
