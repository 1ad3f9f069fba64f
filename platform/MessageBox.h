#pragma once
// A modal message box captioned with the program's name, with an OK button, over the
// program's window.
#include <QString>

void ShowMessageBox(const QString& text);
