/*
 * Stores the answer in m_bContinue before the base class handles the button.
 */
#include "engine/MboxDlg.h"

CMboxDlg::CMboxDlg(QWidget* pParent) : CDialog(148, pParent) {}

void CMboxDlg::OnOK() {
    m_bContinue = true;
    CDialog::OnOK();
}

void CMboxDlg::OnCancel() {
    m_bContinue = false;
    CDialog::OnCancel();
}
