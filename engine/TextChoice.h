#pragma once
// Choosing a practice text: the chooser dialog over two catalogue groups, the input mode
// that suits the chosen list, and the text read from its file.
#include <optional>
#include <string>
#include <vector>

#include "app/nrgs.h"
#include "platform/InputMode.h"

struct ChosenText {
    std::string strFile;
    std::vector<std::string> lines;
};

/// Reads a practice text; a missing, unreadable or empty file is reported to the user
/// in a message box naming it, and gives nothing.
std::optional<std::vector<std::string>> LoadPracticeLines(const std::string& path);

/// Runs the chooser Dlg over the Korean and the English group, switches the input mode
/// for the list the choice came from, and loads the chosen file. Gives nothing when the
/// chooser was dismissed, or the text cannot be used (the user has been told why).
template <typename Dlg>
std::optional<ChosenText> ChooseText(const TextGroup& kor, const TextGroup& eng) {
    Dlg dlg;
    dlg.m_nKorLast = kor.lastIndex;
    dlg.m_nEngLast = eng.lastIndex;
    for (size_t i = 0; i < kor.Count(); ++i) dlg.m_strKor[i] = kor.titles[i];
    for (size_t i = 0; i < eng.Count(); ++i) dlg.m_strEng[i] = eng.titles[i];
    dlg.DoModal();
    if (!dlg.m_bChosen) return std::nullopt;
    const TextGroup& group = dlg.m_bKorean ? kor : eng;
    const int nIndex = dlg.m_bKorean ? dlg.m_nKorSel : dlg.m_nEngSel;
    if (nIndex < 0 || nIndex > group.lastIndex) return std::nullopt;
    const std::string& strFile = group.files[static_cast<size_t>(nIndex)];
    auto lines = LoadPracticeLines(strFile);
    if (!lines) return std::nullopt;  // the current text, and its input mode, stay
    SetInputMode(dlg.m_bKorean ? InputMode::Hangul : InputMode::Alpha);
    return ChosenText{strFile, std::move(*lines)};
}
