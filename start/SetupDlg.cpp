#include "start/SetupDlg.h"

namespace {
constexpr int kSoundCheck = 1000;
constexpr int kRepeatEdit = 1001;
constexpr int kMinRepeat = 1;  // 0 would ask to go on after every sentence
constexpr int kMaxRepeat = 999;
}  // namespace

CSetupDlg::CSetupDlg(QWidget* pParent) : CDialog(142, pParent) {}

void CSetupDlg::DoDataExchange(bool bSave) {
    DDX_Text(bSave, kRepeatEdit, m_strRepeat);
    DDV_MinMaxInt(bSave, m_strRepeat, kMinRepeat, kMaxRepeat,
                  QString::fromUtf8("단문연습반복횟수"));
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
