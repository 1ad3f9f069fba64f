#pragma once
// The language a screen writes its words in: Korean, as the whole program, or English where a
// screen offers it (the teacher's view).
#include <QString>

enum class UiLanguage { kKorean, kEnglish };

/// The words in the language: ko and en are UTF-8.
inline QString InLanguage(UiLanguage language, const char* ko, const char* en) {
    return QString::fromUtf8(language == UiLanguage::kEnglish ? en : ko);
}
