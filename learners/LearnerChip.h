#pragma once
// The learner's name as the start screen shows it: a small plate under the seal, the name
// and the key that switches learner, lit while the pointer or the keyboard is on it.
#include <QString>

class QPainter;
class QRectF;

void DrawLearnerChip(QPainter& dc, const QString& name, bool bLit);

/// A plate of the learners' screens (a button, the chosen row, the name): lit as a chosen
/// tab of the records screen, else as its panels.
void DrawLearnerPlate(QPainter& dc, const QRectF& box, bool bLit);
