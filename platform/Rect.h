#pragma once
// Rectangles given by their edges, as the screens' layouts are written.
#include <QPoint>
#include <QRect>

/// A rectangle from its edges; right and bottom lie outside, as for hit tests.
constexpr QRect RectFromEdges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
