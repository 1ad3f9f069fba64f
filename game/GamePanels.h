#pragma once
// Paints the game screen's panels over the sky: the word-set chooser with the starting level
// and what the coloured words do, the pause, and the game's end with the best scores.
#include <QRect>

class CGameFlow;
class QPainter;

/// The chooser, the pause or the game's end, as the phase asks; nothing while playing. Draws
/// only when the panel meets clip.
void DrawGamePanel(QPainter& dc, const CGameFlow& flow, const QRect& clip);
