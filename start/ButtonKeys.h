#pragma once
// Moving a keyboard highlight between picture buttons laid out in rows: Tab and the
// left and right arrows go through them in reading order (wrapping round), the up and
// down arrows to the nearest button of the row above or below.
#include <QRect>
#include <span>

enum class KeyMove { Next, Previous, Up, Down };

/// The button the highlight moves to from button nFrom (an index into buttons, -1 when
/// none is highlighted: then the first in reading order). Stays put with nowhere to go.
int MoveHighlight(std::span<const QRect> buttons, int nFrom, KeyMove move);
