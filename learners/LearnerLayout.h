#pragma once
// The chooser of learners' places, in client pixels: read by its screen and the picture
// generator.
#include <array>

#include "platform/Rect.h"

/// The panel holding the names, kLearnerRows rows of kLearnerRowHeight.
inline constexpr QRect kLearnerPanel = RectFromEdges(160, 88, 440, 320);
inline constexpr int kLearnerRowHeight = 28;
/// The first row's rectangle; row n lies n * kLearnerRowHeight below it.
inline constexpr QRect kLearnerFirstRow = RectFromEdges(166, 94, 434, 94 + kLearnerRowHeight);
/// The line above the panel that asks who practises.
inline constexpr QRect kLearnerPrompt = RectFromEdges(160, 56, 440, 84);

/// The buttons along the bottom, in the order of CLearnerView's buttons: 추가, 이름 바꾸기,
/// 지우기, 고르기, 돌아가기.
inline constexpr std::array<QRect, 5> kLearnerButtons = {
    RectFromEdges(20, 334, 122, 364),  RectFromEdges(130, 334, 232, 364),
    RectFromEdges(240, 334, 342, 364), RectFromEdges(368, 334, 470, 364),
    RectFromEdges(478, 334, 580, 364),
};

/// The chooser's background picture (the generator draws it).
inline constexpr int kLearnerScreenPicture = 196;

/// The learner's name on the start screen, under the seal: a click (or F2) switches learner.
inline constexpr QRect kLearnerChip = RectFromEdges(10, 82, 140, 118);
