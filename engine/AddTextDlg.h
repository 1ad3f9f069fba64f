#pragma once
// 글 추가: the learner brings a text of their own, from a file (UTF-8 or code page 949)
// or pasted, gives it a title (the file's name unless they type one) and a language (the
// program's guess from the letters unless they pick one). Saving lists first what code
// page 949 cannot hold; the text is then stored and appended to the catalogue.
#include <string>

#include "platform/Dialog.h"

class ICatalogue;

class CAddTextDlg : public CDialog {
public:
    explicit CAddTextDlg(QWidget* pParent = nullptr) : CDialog(152, pParent) {}

    // Filled by the caller before DoModal.
    int m_nKorGroup = 0;  ///< catalogue group of Korean texts; English ones go to the next
    ICatalogue* m_pCatalogue = nullptr;  ///< where the text is added
    size_t m_nWrapBytes = 0;  ///< long practice: lines wrapped to this width; 0: a sentence a line

    // The answer, read by the caller after DoModal.
    bool m_bKorean = true;  ///< the list the text went to
    std::string m_strFile;  ///< the stored text's file; empty when nothing was added

    /// Takes a file's text into the dialog, and its name as the title unless one was
    /// typed (what 파일에서 가져오기 does with the file picked); false, with the learner
    /// told why, when the file cannot be used.
    bool LoadFile(const QString& path);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int nId) override;
    void OnEditChange(int nId) override;

private:
    QString Text() const;
    void SetKorean(bool bKorean, const QString& strWhy);
    /// Whether to save with what code page 949 cannot hold left out (the learner is asked).
    bool AcceptLeftOut(const QString& strList);
    void PickFile();

    bool m_bLanguagePicked = false;  ///< the learner chose the language: the text no longer does
    bool m_bTitleTyped = false;
};
