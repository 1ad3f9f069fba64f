/*
 * Draws a mark on the painter by passing its position straight to DrawRing.
 */
#include "engine/Taja.h"
#include "platform/Drawing.h"

void CTaja::DrawMark(QPainter& dc, int x, int y) const { DrawRing(dc, x, y); }
