#pragma once
// Modal runs of dialogs in nested event loops, and the seam through which tests answer them.
#include <functional>

class QDialog;

/// Runs the dialog modally (timers keep firing inside); returns its result code.
int RunModal(QDialog& dlg);

/// Test seam: answers for the next modal runs, in order; each is called from inside the
/// dialog's own event loop once it is shown, and must close the dialog.
void QueueModalAnswer(std::function<void(QDialog&)> answer);
int QueuedModalAnswers();
/// In test mode a modal run with no queued answer is closed at once, and counted.
void SetModalTestMode(bool bOn);
int UnansweredModalRuns();
