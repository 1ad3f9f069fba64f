#pragma once
// A modal message box captioned with the program's name, with an OK button.
#include <QString>

void ShowMessageBox(const QString& text);
