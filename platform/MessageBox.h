#pragma once
// Modal message boxes captioned with the program's name, over the program's window: a
// warning with an OK button, and a question answered 예 or 아니오.
#include <QString>

void ShowMessageBox(const QString& text);

/// Asks a question; true when the learner answers 예 (아니오, Esc and the close box: false).
bool AskYesNo(const QString& text);
