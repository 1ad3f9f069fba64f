#pragma once
// Choosing a practice text: the chooser dialog over two catalogue groups, the input mode
// that suits the chosen list, and the text read from its file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Catalogue.h"
#include "platform/InputMode.h"

struct ChosenText {
    std::string strTitle;
    std::string strFile;
    std::vector<std::string> lines;
};

/// Where a practice takes its texts from: two catalogue groups with their headers in
/// "nrgs.cfg" (code page 949), and the widest line its field shows, in bytes.
struct TextSource {
    const TextGroup& kor;
    const TextGroup& eng;
    std::string_view korHeader, engHeader;
    size_t nLineBytes;
    /// The Korean group's number in "nrgs.cfg" (the English one follows), for adding and
    /// removing texts of the learner's own; below 0 where they cannot be.
    int nKorGroup = -1;
    bool bWrapAddedText = false;       ///< long practice: an added text is wrapped to the field
    ICatalogue* pCatalogue = nullptr;  ///< where they are added and removed
};

/// Reads a practice text in lines of at most nMaxBytes. A file that cannot be used is
/// reported to the user in a message box naming it, and gives nothing; lines left out
/// for characters with no code page 949 form are told the same way.
std::optional<std::vector<std::string>> LoadPracticeLines(const std::string& path,
                                                          size_t nMaxBytes);

/// The input mode a text starts in: the list's, except that a text mostly of Hangul starts
/// in Hangul mode whatever list holds it (an entry appended at the end of "nrgs.cfg" lands
/// in the English list).
InputMode InputModeFor(const std::vector<std::string>& lines, bool bKoreanList);

/// Tells the user that neither list has an entry, and how to add one: in "nrgs.cfg", and
/// with 글 추가 when the chooser that follows has it.
void TellNoEntries(std::string_view korHeader, std::string_view engHeader, bool bCanAdd);

/// Runs the chooser Dlg over the source's Korean and English group, loads the chosen file
/// and switches the input mode for its text. Gives nothing when the chooser was dismissed,
/// or the text cannot be used (the user has been told why), or both groups are empty and
/// no text can be added there (after telling the user).
template <typename Dlg>
std::optional<ChosenText> ChooseText(const TextSource& source) {
    const TextGroup& kor = source.kor;
    const TextGroup& eng = source.eng;
    if (kor.lastIndex < 0 && eng.lastIndex < 0) {
        TellNoEntries(source.korHeader, source.engHeader, source.pCatalogue != nullptr);
        if (!source.pCatalogue) return std::nullopt;
    }
    Dlg dlg;
    dlg.m_nKorLast = kor.lastIndex;
    dlg.m_nEngLast = eng.lastIndex;
    for (size_t i = 0; i < kor.Count(); ++i) dlg.m_strKor[i] = kor.titles[i];
    for (size_t i = 0; i < eng.Count(); ++i) dlg.m_strEng[i] = eng.titles[i];
    dlg.m_nKorGroup = source.pCatalogue ? source.nKorGroup : -1;
    dlg.m_pCatalogue = source.pCatalogue;
    dlg.m_nWrapBytes = source.bWrapAddedText ? source.nLineBytes : 0;
    dlg.DoModal();
    if (!dlg.m_bChosen) return std::nullopt;
    const TextGroup& group = dlg.m_bKorean ? kor : eng;
    const int nIndex = dlg.m_bKorean ? dlg.m_nKorSel : dlg.m_nEngSel;
    if (nIndex < 0 || nIndex > group.lastIndex) return std::nullopt;
    const std::string& strFile = group.files[static_cast<size_t>(nIndex)];
    auto lines = LoadPracticeLines(strFile, source.nLineBytes);
    if (!lines) return std::nullopt;  // the current text, and its input mode, stay
    SetInputMode(InputModeFor(*lines, dlg.m_bKorean));
    return ChosenText{group.titles[static_cast<size_t>(nIndex)], strFile, std::move(*lines)};
}
