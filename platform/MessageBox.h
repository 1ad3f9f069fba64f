#pragma once
// Modal message boxes captioned with the program's name, over the program's window, their
// text as large as the screens are scaled: a message with an OK button, and a question
// answered 예 or 아니오.
#include <QString>

/// Whether the message warns of a problem or tells of something done.
enum class MessageKind { Warning, Information };

void ShowMessageBox(const QString& text, MessageKind kind = MessageKind::Warning);

/// Asks a question; true when the learner answers 예 (아니오, Esc and the close box: false).
bool AskYesNo(const QString& text);
