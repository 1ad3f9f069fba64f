#pragma once
// Modal runs of dialogs in nested event loops, and the seam through which tests answer them.
#include <functional>

class QDialog;
class QWidget;

/// Runs the dialog modally (timers keep firing inside); returns its result code.
int RunModal(QDialog& dlg);

/// The window a dialog belongs to: its parent's window; without a parent the active
/// window, or else the program's main window (the first visible one that is no dialog).
QWidget* ModalOwner(const QWidget& dlg);
/// Gives a dialog of Qt's own (a message box, a file dialog) the text size of the screen
/// shown, as the program's own dialogs have.
void ScaleToShownScreen(QWidget& dlg);
/// Moves a window that is about to be shown so that it lies wholly on its screen.
void KeepOnScreen(QWidget& window);

/// Test seam: answers for the next modal runs, in order; each is called from inside the
/// dialog's own event loop once it is shown, and must close the dialog.
void QueueModalAnswer(std::function<void(QDialog&)> answer);
int QueuedModalAnswers();
/// In test mode a modal run with no queued answer is closed at once, and counted.
void SetModalTestMode(bool bOn);
int UnansweredModalRuns();
