#pragma once
// Paints the game in play over its background picture: the falling words and their bursts,
// and the figures around the play area. Each function draws only what meets clip.
#include <QColor>
#include <QRect>

class CGameFlow;
class QPainter;
enum class ESpecial;

/// The words and bursts of the game in play.
void DrawFallingWords(QPainter& dc, const CGameFlow& flow, const QRect& clip);
void DrawGameFigures(QPainter& dc, const CGameFlow& flow, const QRect& clip);
/// A word's colour, which tells what clearing it sets off.
QColor GameWordColour(ESpecial special);
/// How far a burst spreads beyond its word's box, each side.
inline constexpr int kBurstSpread = 10;
