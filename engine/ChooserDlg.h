#pragma once
// The two text choosers (short and long practice) are twins: a Korean list and an English
// list of catalogue titles, and an answer naming the list and the index chosen in it.
//
// Choices of our own beyond the classic rules:
// - when both lists hold a selection, the list the user selected or clicked in last
//   counts (a double-click counts as using its list);
// - m_bChosen tells whether there is a usable answer: it is false after Esc (or any
//   other cancel), and when the answer names no entry of its group (nothing selected
//   while the Korean group is empty). The caller then keeps or leaves as it sees fit;
// - 글 추가 adds a text of the learner's own to the catalogue and selects it; 글 빼기
//   takes the selected one out again (only texts the learner brought). The lists then
//   show the catalogue as it is.
#include <array>
#include <string>

#include "engine/Catalogue.h"
#include "platform/Dialog.h"

class CChooserDlg : public CDialog {
public:
    // Filled by the caller before DoModal (the Korean group first).
    int m_nEngLast = -1;  ///< index of the last English title; below 0 for none
    int m_nKorLast = -1;  ///< index of the last Korean title; below 0 for none
    std::array<std::string, TextGroup::kMaxEntries> m_strEng;  ///< code page 949 titles
    std::array<std::string, TextGroup::kMaxEntries> m_strKor;
    /// The catalogue group of the Korean list (the English one follows); below 0: texts
    /// cannot be added or removed here.
    int m_nKorGroup = -1;
    ICatalogue* m_pCatalogue = nullptr;  ///< where they are added and removed
    size_t m_nWrapBytes = 0;  ///< lines of an added text are wrapped to this; 0: not at all

    // The answer, read by the caller after DoModal.
    bool m_bKorean = true;   ///< true: m_nKorSel counts, false: m_nEngSel counts
    int m_nEngSel = -1;      ///< the English list's selection, -1 for none
    int m_nKorSel = -1;      ///< the Korean list's selection; 0 when neither list had one
    bool m_bChosen = false;  ///< false: nothing was chosen (Esc, or no usable entry)

protected:
    CChooserDlg(int nTemplateId, int nKorList, int nEngList, QWidget* pParent);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnListDoubleClick(int nId) override;
    void OnListSelChange(int nId) override;
    void OnCommand(int nId) override;

private:
    /// Texts can be added and removed here.
    bool CanEdit() const { return m_nKorGroup >= 0 && m_pCatalogue; }
    void Fill(int nList, const std::array<std::string, TextGroup::kMaxEntries>& titles, int nLast);
    int Selection(int nList) const;
    void AddText();
    void RemoveText();
    /// Takes the titles from the catalogue again and shows them.
    void Refill();
    /// 글 빼기 is offered while the selection in the list last used is the learner's own.
    void UpdateRemoveButton();

    const int m_nKorList;
    const int m_nEngList;
    int m_nLastUsedList;
};
