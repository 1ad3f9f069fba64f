#pragma once
// The About picture; Esc, Enter and the close box end it.
#include "platform/Dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* pParent = nullptr) : CDialog(100, pParent) {}
};
