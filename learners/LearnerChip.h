#pragma once
// The learner's name as the start screen shows it: a small plate under the seal, the name
// and the key that switches learner, lit while the pointer or the keyboard is on it.
#include <QString>

class QPainter;

void DrawLearnerChip(QPainter& dc, const QString& name, bool bLit);
