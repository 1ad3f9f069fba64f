#pragma once
// A backlit keyboard seen in perspective, its far edge at y = top, running off the
// bottom of the picture.
class QPainter;

/// Draws the keyboard into a picture `width` wide; the far edge spans `farWidth` px.
/// Lit, its backlight and keys glow brighter.
void DrawKeyboard(QPainter& p, int width, double top, double farWidth, bool bLit = false);
