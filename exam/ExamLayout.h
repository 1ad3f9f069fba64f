#pragma once
// The typing test screen's layout, read by the screen, its painter, the picture generator and
// the tests. The passage's rows are the long practice screen's: its run places the rings.
#include "long/LongLayout.h"
#include "platform/Rect.h"

inline constexpr int kExamTimerId = 0;
/// The screen's picture and its two buttons lit, and the certificate's seal.
inline constexpr int kExamScreenPicture = 190, kExamSelectPicture = 191, kExamHomePicture = 192;
inline constexpr int kCertificateSealPicture = 194;
/// The certificate's paper, 0xRRGGBB: the seal's picture is drawn on it.
inline constexpr unsigned kCertificatePaperRgb = 0xFFFDF6;

/// The three rows' band, where the chooser, the result and the certificate are drawn too.
inline constexpr QRect kExamBand = RectFromEdges(64, 59, 536, 278);
/// The passage's title, the language and length, and what the learner is told, right of the
/// screen's title.
inline constexpr QRect kExamHeaderInfo = RectFromEdges(250, 14, 590, 50);

/// The panel under the rows: the clock and the figures so far, and the two buttons.
inline constexpr QRect kExamPanel = RectFromEdges(14, 288, 586, 372);
inline constexpr QRect kExamHomeButton = RectFromEdges(500, 294, 580, 325);    ///< 시작화면
inline constexpr QRect kExamSelectButton = RectFromEdges(500, 335, 580, 366);  ///< 검정선택
/// The figures' text cells (16 pixels high, 8 a byte) and their widths in bytes.
inline constexpr QPoint kExamClockAt(48, 316);      ///< 남은 시간, "5:00"
inline constexpr QPoint kExamSpeedAt(148, 316);     ///< 타수
inline constexpr QPoint kExamCorrectAt(248, 316);   ///< 정타수
inline constexpr QPoint kExamAccuracyAt(340, 316);  ///< 정확도, "100.0%"
inline constexpr int kExamClockBytes = 4, kExamFigureBytes = 4, kExamAccuracyBytes = 6;

/// The chooser: the two languages and the three lengths, each a button.
inline constexpr QRect kExamKoreanChoice = RectFromEdges(196, 122, 292, 150);
inline constexpr QRect kExamEnglishChoice = RectFromEdges(308, 122, 404, 150);
inline constexpr QRect kExamMinuteChoices[] = {RectFromEdges(172, 176, 244, 204),
                                               RectFromEdges(264, 176, 336, 204),
                                               RectFromEdges(356, 176, 428, 204)};
/// The result's button to the certificate.
inline constexpr QRect kExamCertificateButton = RectFromEdges(392, 222, 520, 250);
/// The certificate: its page in small, the name's field, and its buttons.
inline constexpr QRect kCertificatePreview = RectFromEdges(84, 66, 226, 268);
inline constexpr QRect kCertificateNameField = QRect(262, 112, 192, 16);  ///< 24 bytes
inline constexpr QRect kCertificateSaveButton = RectFromEdges(258, 156, 378, 184);
inline constexpr QRect kCertificatePrintButton = RectFromEdges(390, 156, 510, 184);
inline constexpr QRect kCertificateBackButton = RectFromEdges(258, 196, 378, 224);
