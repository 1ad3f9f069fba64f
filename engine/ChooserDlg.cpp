/*
 * Shows a Korean and an English list of catalogue titles, lets the learner add and remove texts,
 * and turns the selections into one answer. A row in a list is the entry's index in its group, and
 * Selection hands that number straight to the catalogue calls. m_nLastUsedList ties the handlers
 * together: selecting, double-clicking and adding a text set it, and OnOK, UpdateRemoveButton and
 * RemoveText go by it. After a change to the catalogue, Refill has to run before rows are read
 * again.
 */
#include "engine/ChooserDlg.h"

#include <QListWidget>
#include <algorithm>

#include "engine/AddTextDlg.h"
#include "platform/Codec.h"
#include "platform/MessageBox.h"

namespace {
enum { kAddButton = 1010, kRemoveButton = 1011 };
}  // namespace

// The Korean list counts as last used until the learner uses one, so it wins if both hold a
// selection by then.
CChooserDlg::CChooserDlg(int nTemplateId, int nKorList, int nEngList, QWidget* pParent)
    : CDialog(nTemplateId, pParent),
      m_nKorList(nKorList),
      m_nEngList(nEngList),
      m_nLastUsedList(nKorList) {}

bool CChooserDlg::OnInitDialog() {
    Fill(m_nKorList, m_strKor, m_nKorLast);
    Fill(m_nEngList, m_strEng, m_nEngLast);
    if (QWidget* pAdd = GetDlgItem(kAddButton)) pAdd->setEnabled(CanEdit());
    UpdateRemoveButton();
    return CDialog::OnInitDialog();
}

// nLast is an index, not a count: 4 shows five titles and -1 shows none. The clamp keeps the loop
// inside the array.
void CChooserDlg::Fill(int nList, const std::array<std::string, TextGroup::kMaxEntries>& titles,
                       int nLast) {
    auto* pList = qobject_cast<QListWidget*>(GetDlgItem(nList));
    if (!pList) return;
    pList->clear();
    // Appended in catalogue order, never sorted: an item's row is its index in the group.
    const auto nCount = static_cast<size_t>(std::clamp(nLast + 1, 0, TextGroup::kMaxEntries));
    for (size_t i = 0; i < nCount; ++i) pList->addItem(FromCp949(titles[i]));
}

int CChooserDlg::Selection(int nList) const {
    const auto* pList = qobject_cast<QListWidget*>(GetDlgItem(nList));
    if (!pList) return -1;
    // Asks for selected items, not the current row, since Qt can have a current row that is not
    // selected.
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
    // Row 0, set above when nothing was selected, fails here if the Korean group is empty, as 0 <=
    // -1 is false.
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
    // Set before OnOK, which needs it to choose when the other list holds a selection as well.
    m_nLastUsedList = nId;
    OnOK();
}

void CChooserDlg::OnListSelChange(int nId) {
    // A change that leaves the list without a selection does not count as using it, so the list
    // used before still decides.
    if (Selection(nId) >= 0) m_nLastUsedList = nId;
    UpdateRemoveButton();
}

void CChooserDlg::OnCommand(int nId) {
    // AddText and RemoveText use m_pCatalogue without a check of their own and depend on this one.
    if (!CanEdit()) return;
    if (nId == kAddButton) AddText();
    if (nId == kRemoveButton) RemoveText();
}

void CChooserDlg::UpdateRemoveButton() {
    QWidget* pRemove = GetDlgItem(kRemoveButton);
    if (!pRemove) return;
    const int nGroup = m_nKorGroup + (m_nLastUsedList == m_nKorList ? 0 : 1);
    // CanEdit comes first so that a null catalogue is not called. The selection may be -1, which
    // IsOwnText then has to answer for.
    pRemove->setEnabled(CanEdit() && m_pCatalogue->IsOwnText(nGroup, Selection(m_nLastUsedList)));
}

void CChooserDlg::Refill() {
    for (const bool bKorean : {true, false}) {
        const TextGroup& group = m_pCatalogue->Group(m_nKorGroup + (bKorean ? 0 : 1));
        (bKorean ? m_nKorLast : m_nEngLast) = group.lastIndex;
        (bKorean ? m_strKor : m_strEng) = group.titles;
    }
    Fill(m_nKorList, m_strKor, m_nKorLast);
    Fill(m_nEngList, m_strEng, m_nEngLast);
}

void CChooserDlg::AddText() {
    CAddTextDlg dlg(this);
    dlg.m_nKorGroup = m_nKorGroup;
    dlg.m_pCatalogue = m_pCatalogue;
    dlg.m_nWrapBytes = m_nWrapBytes;
    dlg.DoModal();
    // An empty file name means nothing was added, whether the dialog was cancelled or left
    // otherwise, and the lists stay as they are.
    if (dlg.m_strFile.empty()) return;
    Refill();
    // The new text is the last of its group: selected, ready for OK.
    const TextGroup& group = m_pCatalogue->Group(m_nKorGroup + (dlg.m_bKorean ? 0 : 1));
    m_nLastUsedList = dlg.m_bKorean ? m_nKorList : m_nEngList;
    if (auto* pList = qobject_cast<QListWidget*>(GetDlgItem(m_nLastUsedList))) {
        pList->setCurrentRow(group.lastIndex);
        pList->setFocus(Qt::OtherFocusReason);
    }
    UpdateRemoveButton();
}

void CChooserDlg::RemoveText() {
    const bool bKorean = m_nLastUsedList == m_nKorList;
    const int nGroup = m_nKorGroup + (bKorean ? 0 : 1);
    const int nIndex = Selection(m_nLastUsedList);
    // Checked here as well as at the button, before nIndex, which is -1 without a selection, is
    // used as an array position.
    if (!m_pCatalogue->IsOwnText(nGroup, nIndex)) return;
    // The title is read before the removal, because the closing message needs it and nIndex may
    // name another text by then.
    const QString title =
        FromCp949(m_pCatalogue->Group(nGroup).titles[static_cast<size_t>(nIndex)]);
    if (!AskYesNo(QString::fromUtf8("‘%1’ 글을 목록에서 뺄까요?\n글 파일은 지우지 않고 이름을 "
                                    "바꿔 남겨 둡니다.")
                      .arg(title))) {
        return;
    }
    std::string aside, reason;
    const bool bRemoved = m_pCatalogue->RemoveOwnText(nGroup, nIndex, &aside, &reason);
    // Refilled after a failure too, so that the lists match whatever the catalogue holds now.
    Refill();
    UpdateRemoveButton();
    if (!bRemoved) {
        ShowMessageBox(QString::fromUtf8("글을 목록에서 빼지 못했습니다: ") +
                       QString::fromStdString(reason));
    } else if (!aside.empty()) {
        // Both values go in with one arg call: Qt fills them in a single pass, so a "%2" within
        // the title is not taken for a placeholder.
        ShowMessageBox(QString::fromUtf8("‘%1’ 글을 목록에서 뺐습니다. 글 파일은 %2 이름으로 "
                                         "남겨 두었습니다.")
                           .arg(title, QString::fromStdString(aside)));
    }
}
