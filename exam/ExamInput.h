#pragma once
// What a key or a click on the typing test's screen stands for: a key of the session, or, as
// the session stands, a language or a length in the chooser, a button of the result or the
// certificate, or one of the panel's two; and the names of what the screen shows.
#include <QPoint>
#include <optional>

#include "exam/ExamSession.h"
#include "platform/NamedArea.h"

/// The session's key a Qt::Key stands for; none for a key the screen does not take.
std::optional<ExamKey> ExamKeyOf(int nQtKey);

/// Hands the session what a click at point stands for: a choice picked, or the key of the
/// button under it; 시작화면 leaves, once the learner confirms abandoning a running test.
ExamAction ClickExam(CExamSession& session, QPoint point);
/// The buttons and choices shown, by the names the learner reads on them.
NamedAreas ExamAreas(const CExamSession& session);
