#pragma once
// The records screen's colours, fonts and panels, shared by its charts and tables.
#include <QColor>
#include <QFont>

#include "keyboard/KeyboardPainter.h"

class QPainter;
class QRect;
class QRectF;
class QString;

inline const QColor kPanelFill(10, 14, 28, 205);
inline const QColor kPanelEdge(90, 110, 150);
inline const QColor kGridColour(60, 72, 100);
inline const QColor kAxisColour(120, 135, 165);
inline const QColor& kTitleText = kInk;
inline const QColor kBodyText(215, 225, 240);
inline const QColor& kDimText = kDimInk;
/// A tab chosen: its edge and its fill; a tab not chosen is a panel.
inline const QColor kTabOnEdge(170, 220, 255);
inline const QColor kTabOnFill(50, 110, 200, 200);

/// The colour of a practice in charts and tables: 0 short, 1 long.
QColor PracticeColour(size_t nPractice);
/// The screens' own font (UiFont) at px pixels.
QFont RecordsFont(int px, bool bBold = false);
/// A dark rounded panel with a thin edge.
void DrawPanel(QPainter& p, const QRectF& box);
/// A tab (of a period, a view...): lit when it is the one chosen.
void DrawTab(QPainter& p, const QRect& rc, const QString& label, bool bOn);
