#pragma once
// Choosing a practice text: the chooser dialog over two catalogue groups, the input mode
// that suits the chosen list, and the text read from its file.
#include <optional>
#include <string>
#include <vector>

#include "app/nrgs.h"
#include "engine/Taja.h"

struct ChosenText {
    std::string strTitle;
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
std::optional<ChosenText> ChooseText(const TextGroup& kor, const TextGroup& eng, const CTaja& taja) {
    Dlg dlg;
    dlg.m_nKorLast = kor.lastIndex;
    dlg.m_nEngLast = eng.lastIndex;
    for (int i = 0; i <= kor.lastIndex; ++i) dlg.m_strKor[i] = kor.titles[i];
    for (int i = 0; i <= eng.lastIndex; ++i) dlg.m_strEng[i] = eng.titles[i];
    dlg.DoModal();
    if (!dlg.m_bChosen) return std::nullopt;
    const TextGroup& group = dlg.m_bKorean ? kor : eng;
    const int nIndex = dlg.m_bKorean ? dlg.m_nKorSel : dlg.m_nEngSel;
    if (nIndex < 0 || nIndex > group.lastIndex) return std::nullopt;
    auto lines = LoadPracticeLines(group.files[nIndex]);
    if (!lines) return std::nullopt;  // the current text, and its input mode, stay
    if (dlg.m_bKorean) taja.SetHangulMode();
    else taja.SetAlphaMode();
    return ChosenText{group.titles[nIndex], group.files[nIndex], std::move(*lines)};
}
