#pragma once
// A modal message box captioned with the program's name, with an OK button, over the
// program's window, its text as large as the screens are scaled.
#include <QString>

/// Whether the message warns of a problem or tells of something done.
enum class MessageKind { Warning, Information };

void ShowMessageBox(const QString& text, MessageKind kind = MessageKind::Warning);
