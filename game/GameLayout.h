#pragma once
// Where the game screen's parts lie, in its 600 x 380 coordinates: the play area (in
// GameRules.h), the typing field under it, the figures at the top, and the panels of the
// word-set chooser, the pause and the game's end with their buttons.
#include <QRect>

/// The typing field, in a white window of the background picture.
inline constexpr QRect kGameField(200, 330, 200, 16);
/// Score, level and lives, at the top right.
inline constexpr QRect kGameHud(236, 8, 352, 30);
/// What the learner is told of the set played, at the top between the title and the score.
inline constexpr QRect kGameNotice(150, 4, 200, 38);
/// The word set played and the keys' hint, at the bottom left and right.
inline constexpr QRect kGameSetArea(12, 324, 180, 44);
inline constexpr QRect kGameHintArea(408, 324, 180, 44);

/// The word-set chooser: a panel with one row a set on the left, the starting level and what
/// the coloured words do on the right.
inline constexpr QRect kChooserPanel(60, 52, 480, 262);
inline constexpr int kChooserFirstRow = 88, kChooserRowHeight = 22;
inline constexpr int kChooserRowWidth = 240;
inline constexpr QRect kChooserSide(kChooserPanel.left() + 276, kChooserFirstRow, 190, 180);
/// The pause: a small panel with 계속하기 and 시작화면.
inline constexpr QRect kPausePanel(190, 110, 220, 130);
/// The game's end: the figures and the missed words on the left, the ten best on the right.
inline constexpr QRect kOverPanel(30, 46, 540, 272);
inline constexpr QRect kOverFigures(46, 80, 250, 190);
inline constexpr QRect kOverBest(300, 80, 254, 190);
