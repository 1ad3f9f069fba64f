#pragma once
// The text chooser of long practice: the long Korean and English groups.
#include "engine/ChooserDlg.h"

class CLongDlg : public CChooserDlg {
public:
    explicit CLongDlg(QWidget* pParent = nullptr) : CChooserDlg(144, 1002, 1003, pParent) {}
};
