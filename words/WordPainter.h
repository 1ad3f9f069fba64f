#pragma once
// Draws what the word practice session holds onto its screen picture: the word and the next
// ones, the last words' speeds, the figures, the set chooser and the run's summary.
class QPainter;
class CWordSession;

void DrawWordTyping(QPainter& dc, const CWordSession& session);
void DrawWordFigures(QPainter& dc, const CWordSession& session);
void DrawWordChooser(QPainter& dc, const CWordSession& session);
void DrawWordSummary(QPainter& dc, const CWordSession& session);
