#pragma once
// Paints the key screen above its keyboard from the session: the title, the buttons, the
// drill line (or the ended stage's report) and the guide with the figures. Each part is
// painted only where it meets the area to repaint.
#include <QRect>

class CKeySession;
class QPainter;

/// nHover: the button under the mouse; -1 for none.
void DrawKeyScreenTop(QPainter& dc, const CKeySession& session, int nHover, const QRect& clip);
