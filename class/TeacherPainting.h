#pragma once
// The teacher's view painted in the records screen's look: the class's table with its
// headings, the learners not practised this week marked, and the footer; or one learner's
// charts and totals, drawn by the records screen's own painting, beside that learner's keys,
// stages and last test.
#include <QDate>

class CTeacherSession;
class QPainter;
class QString;

/// The period tabs and the table with its footer, or the learner's charts when one is open;
/// the keys' hint.
void DrawTeacherScreen(QPainter& dc, const CTeacherSession& session, const QString& cls,
                       QDate today);
