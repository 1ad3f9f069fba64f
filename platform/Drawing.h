#pragma once
// Drawing on the practice screens: text in the practice font at 8 pixels per byte
// (16 per Hangul syllable), black on an opaque white cell, and the error ring; and the
// font of the newer screens' own text (key practice, records).
#include <QFont>
#include <string>

class QPainter;

/// GNU Unifont at 16 pixels, or any fixed font when it is missing.
const QFont& PracticeFont();
/// NanumGothic at nPx pixels: the labels, figures and legends of the key and records screens.
const QFont& UiFont(int nPx, bool bBold = false);
/// Draws code page 949 text with its top-left corner at (x, y), cell by cell.
void TextOut(QPainter& dc, int x, int y, const std::string& text);
/// A 5 x 5 black ring filled white, its bounding box starting at (x, y).
void DrawRing(QPainter& dc, int x, int y);
