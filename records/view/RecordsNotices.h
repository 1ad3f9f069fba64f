#pragma once
// How the records tell the learner what happened to them: problems in a message box, the
// taking of the waiting file at start in a progress window that does not block the program.
#include <QString>

class CRecorder;

/// Shows text in a message box once the event that met the problem is over; when no event
/// loop runs any more (the program is closing), at once.
void TellInWindow(const QString& text);
/// Writes text to the standard error, where the session keeps it: for the end of a session
/// (logout, a lost display), when no window can show it.
void TellOnTerminal(const QString& text);

/// Shows the progress of taking the waiting file while it lasts more than a moment.
void ShowWaitingProgress(CRecorder& recorder);
