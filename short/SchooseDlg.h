#pragma once
// The sentence-file chooser of short practice: the short Korean and English groups.
#include "engine/ChooserDlg.h"

class CSchooseDlg : public CChooserDlg {
public:
    explicit CSchooseDlg(QWidget* pParent = nullptr) : CChooserDlg(143, 1004, 1005, pParent) {}
};
