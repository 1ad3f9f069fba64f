#pragma once
// Qt's own texts (the buttons and labels of its file dialogs and message boxes) in Korean,
// as the program's own texts are, whatever the system's language.
class QCoreApplication;

/// Installs Qt's Korean translations when the system has them; false when it has none.
bool InstallKoreanQtTranslations(QCoreApplication& app);
