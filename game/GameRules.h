#pragma once
// The numbers the falling-words game is played by: the play area, how fast words fall and
// how many come at once at each level, what a word scores and how long an effect lasts.
#include <QRect>
#include <cstdint>

/// Where words fall, in the screen's 600 x 380 coordinates; they land on its bottom edge.
inline constexpr QRect kPlayArea(12, 44, 576, 270);
/// A falling word's height, and its width per code page 949 byte (the practice font's cell).
inline constexpr int kWordHeight = 20;
inline constexpr int kWordCellWidth = 8;
/// A word's box is this much wider than its text on each side.
inline constexpr int kWordPadding = 4;

inline constexpr int kStartLives = 5;
/// Every this many words cleared the level rises.
inline constexpr int kWordsPerLevel = 10;
inline constexpr int kTopLevel = 20;
/// The levels a game may start at.
inline constexpr int kHighestStartLevel = 5;
/// Frames come no closer than this, and while words fall no further apart.
inline constexpr int kShortestFrameMs = 16, kLongestFrameMs = 100;

/// Fall speed in pixels a second: at level 1 a word crosses the area in about 13 s, and
/// every level adds 14 % of that.
double FallSpeed(int nLevel);
/// The most words on screen at once at a level.
int WordsAtOnce(int nLevel);
/// Milliseconds between two new words at a level (while fewer than WordsAtOnce fall).
int SpawnGapMs(int nLevel);
/// Points for clearing a word of nBytes code page 949 bytes at a level.
int WordScore(int nBytes, int nLevel);

/// One word in this many comes coloured with an effect.
inline constexpr int kSpecialEvery = 8;
/// The slowing effect: for this long every word falls at kSlowFactor of its speed.
inline constexpr int64_t kSlowMs = 5000;
inline constexpr double kSlowFactor = 0.35;
/// A cleared word's burst and a landed word's flash last this long.
inline constexpr int64_t kBurstMs = 400;
/// The longest step a frame moves words: a stalled machine costs no lives.
inline constexpr int64_t kLongestStepMs = 100;
