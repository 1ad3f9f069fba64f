#pragma once
// Paints the game screen's parts over its background picture: the falling words and their
// bursts, the figures, and the panels of the chooser, the pause and the game's end. Each
// function draws only what meets clip.
#include <QRect>

class CGameFlow;
class QPainter;

/// The words and bursts of the game in play.
void DrawFallingWords(QPainter& dc, const CGameFlow& flow, const QRect& clip);
void DrawGameFigures(QPainter& dc, const CGameFlow& flow, const QRect& clip);
/// The chooser, the pause or the game's end, as the phase asks; nothing while playing.
void DrawGamePanel(QPainter& dc, const CGameFlow& flow, const QRect& clip);
/// How far a burst spreads beyond its word's box, each side.
inline constexpr int kBurstSpread = 10;
