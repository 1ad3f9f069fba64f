#include "engine/ChooserDlg.h"

#include <QListWidget>
#include <algorithm>

#include "platform/Codec.h"

CChooserDlg::CChooserDlg(int nTemplateId, int nKorList, int nEngList, QWidget* pParent)
    : CDialog(nTemplateId, pParent),
      m_nKorList(nKorList),
      m_nEngList(nEngList),
      m_nLastUsedList(nKorList) {}

bool CChooserDlg::OnInitDialog() {
    Fill(m_nKorList, m_strKor, m_nKorLast);
    Fill(m_nEngList, m_strEng, m_nEngLast);
    return CDialog::OnInitDialog();
}

void CChooserDlg::Fill(int nList, const std::array<std::string, TextGroup::kMaxEntries>& titles,
                       int nLast) {
    auto* pList = qobject_cast<QListWidget*>(GetDlgItem(nList));
    if (!pList) return;
    // Appended in catalogue order, never sorted: an item's row is its index in the group.
    const auto nCount = static_cast<size_t>(std::clamp(nLast + 1, 0, TextGroup::kMaxEntries));
    for (size_t i = 0; i < nCount; ++i) pList->addItem(FromCp949(titles[i]));
}

int CChooserDlg::Selection(int nList) const {
    const auto* pList = qobject_cast<QListWidget*>(GetDlgItem(nList));
    if (!pList) return -1;
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? -1 : pList->row(selected.first());
}

void CChooserDlg::OnOK() {
    m_nKorSel = Selection(m_nKorList);
    m_nEngSel = Selection(m_nEngList);
    if (m_nKorSel < 0 && m_nEngSel < 0) {
        m_bKorean = true;  // nothing selected: the first Korean entry
        m_nKorSel = 0;
    } else if (m_nKorSel >= 0 && m_nEngSel >= 0) {
        m_bKorean = m_nLastUsedList == m_nKorList;
    } else {
        m_bKorean = m_nKorSel >= 0;
    }
    const int nSel = m_bKorean ? m_nKorSel : m_nEngSel;
    m_bChosen = nSel <= (m_bKorean ? m_nKorLast : m_nEngLast);
    CDialog::OnOK();
}

void CChooserDlg::OnCancel() {
    m_bChosen = false;
    m_bKorean = true;
    m_nKorSel = -1;
    m_nEngSel = -1;
    CDialog::OnCancel();
}

void CChooserDlg::OnListDoubleClick(int nId) {
    m_nLastUsedList = nId;
    OnOK();
}

void CChooserDlg::OnListSelChange(int nId) {
    if (Selection(nId) >= 0) m_nLastUsedList = nId;
}
