#include "start/SetupDlg.h"

#include <QComboBox>
#include <algorithm>

#include "app/ProgramSettings.h"

namespace {
constexpr int kSoundCheck = 1000;
constexpr int kRepeatEdit = 1001;
constexpr int kScreenSizeList = 1002;
constexpr int kWordRunEdit = 1003;
constexpr int kSystemImCheck = 1004;
constexpr int kMinRepeat = 1;  // 0 would ask to go on after every sentence
constexpr int kMaxRepeat = 999;

QString ScreenSizeName(int nSize) {
    return nSize == CProgramSettings::kFit ? QString::fromUtf8("맞춤")
                                           : QStringLiteral("%1%").arg(nSize);
}
}  // namespace

CSetupDlg::CSetupDlg(QWidget* pParent) : CDialog(142, pParent) {}

bool CSetupDlg::OnInitDialog() {
    if (auto* pList = qobject_cast<QComboBox*>(GetDlgItem(kScreenSizeList))) {
        for (const int nSize : CProgramSettings::kScreenSizes)
            pList->addItem(ScreenSizeName(nSize));
    }
    return CDialog::OnInitDialog();
}

void CSetupDlg::DoDataExchange(bool bSave) {
    DDX_Text(bSave, kRepeatEdit, m_strRepeat);
    DDV_MinMaxInt(bSave, m_strRepeat, kMinRepeat, kMaxRepeat,
                  QString::fromUtf8("단문연습반복횟수"));
    DDX_Text(bSave, kWordRunEdit, m_strWordRun);
    DDV_MinMaxInt(bSave, m_strWordRun, 1, kMaxRunWords, QString::fromUtf8("낱말연습 낱말 수"));
    DDX_Check(bSave, kSoundCheck, m_bSound);
    DDX_Check(bSave, kSystemImCheck, m_bSystemIm);
    const auto& sizes = CProgramSettings::kScreenSizes;
    int nIndex =
        static_cast<int>(std::find(sizes.begin(), sizes.end(), m_nScreenSize) - sizes.begin());
    DDX_CBIndex(bSave, kScreenSizeList, nIndex);
    if (bSave && nIndex >= 0 && nIndex < static_cast<int>(sizes.size())) {
        m_nScreenSize = sizes[static_cast<size_t>(nIndex)];
    }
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
