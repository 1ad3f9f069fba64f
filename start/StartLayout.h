#pragma once
// The start screen's picture buttons, in client pixels: read by the start screen and the
// picture generator.
#include <array>

#include "platform/Rect.h"

inline constexpr QRect kShortButton = RectFromEdges(147, 149, 259, 187);    ///< 단문연습
inline constexpr QRect kLongButton = RectFromEdges(268, 149, 384, 188);     ///< 장문연습
inline constexpr QRect kGameButton = RectFromEdges(255, 209, 330, 250);     ///< 게임
inline constexpr QRect kSetupButton = RectFromEdges(67, 208, 183, 250);     ///< 환경설정
inline constexpr QRect kAboutButton = RectFromEdges(393, 209, 567, 251);    ///< 나래글판은 ...
inline constexpr QRect kRecordsButton = RectFromEdges(488, 149, 568, 188);  ///< 기록
inline constexpr QRect kKeysButton = RectFromEdges(64, 270, 536, 380);  ///< the keyboard: 자리연습
/// 낱말연습, before 단문연습: the ladder from keys to words, sentences and texts.
inline constexpr QRect kWordsButton = RectFromEdges(26, 149, 138, 187);

/// 검정, after 장문연습: the test comes once the ladder is climbed.
inline constexpr QRect kExamButton = RectFromEdges(393, 149, 473, 188);

/// The buttons in the order of the start screen's hover codes (1 to 9).
inline constexpr std::array<QRect, 9> kStartButtons = {kShortButton, kLongButton,  kGameButton,
                                                       kSetupButton, kAboutButton, kRecordsButton,
                                                       kKeysButton,  kWordsButton, kExamButton};
