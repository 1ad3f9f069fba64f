#pragma once
// Draws what the word practice session holds onto its screen picture: the word and the next
// ones, the last words' speeds, the figures, the set chooser and the run's summary.
#include <QRect>
#include <optional>

#include "words/WordChoice.h"

class QPainter;
class CWordSession;

/// Where the chooser shows a set, and the set shown at a point.
QRect ChooserRow(const WordSetChoice& choice);
std::optional<WordSetChoice> ChooserSetAt(QPoint point);

void DrawWordTyping(QPainter& dc, const CWordSession& session);
void DrawWordFigures(QPainter& dc, const CWordSession& session);
void DrawWordChooser(QPainter& dc, const CWordSession& session);
void DrawWordSummary(QPainter& dc, const CWordSession& session);
