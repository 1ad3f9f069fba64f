#pragma once
// The continue prompt "연습을 계속하시겠습니까?" at the end of a practice run or text.
#include "platform/Dialog.h"

class CMboxDlg : public CDialog {
public:
    explicit CMboxDlg(QWidget* pParent = nullptr);

    bool m_bContinue = false;  ///< the answer: true for 예, false for 아니오, Esc or the close box

protected:
    void OnOK() override;
    void OnCancel() override;
};
