#include "start/SetupDlg.h"

namespace {
constexpr int kSoundCheck = 1000;
constexpr int kRepeatEdit = 1001;
constexpr int kRepeatChars = 3;
}  // namespace

CSetupDlg::CSetupDlg(QWidget* pParent) : CDialog(142, pParent) {}

void CSetupDlg::DoDataExchange(bool bSave) {
    DDX_Text(bSave, kRepeatEdit, m_strRepeat);
    DDV_MaxChars(bSave, m_strRepeat, kRepeatChars);
    DDX_Check(bSave, kSoundCheck, m_bSound);
}

void CSetupDlg::OnOK() {
    // Set before the controls are saved: a refused value leaves the dialog open with
    // m_bOK already true, until it is confirmed again or cancelled.
    m_bOK = true;
    CDialog::OnOK();
}

void CSetupDlg::OnCancel() {
    m_bOK = false;
    CDialog::OnCancel();
}
