/*
 * Moves settings between the dialog's members and its controls, and runs the part that joins or
 * leaves a class. DoDataExchange serves both directions, chosen by bSave. The class part keeps its
 * state in two places: m_pClassSettings holds what this session of the dialog has decided, and
 * m_pClass, which may be null, is the learner's link and is told through UseClass. ShowClass
 * refreshes the code field, the button and the status line from both, on opening, after a press
 * and on every timer tick.
 */
#include "start/SetupDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/ProgramSettings.h"
#include "class/ClassLink.h"
#include "class/ClassSettings.h"

namespace {
constexpr int kSoundCheck = 1000;
constexpr int kRepeatEdit = 1001;
constexpr int kScreenSizeList = 1002;
constexpr int kWordRunEdit = 1003;
constexpr int kSystemImCheck = 1004;
constexpr int kClassCodeEdit = 1005;
constexpr int kClassButton = 1006;
constexpr int kClassStatus = 1007;
constexpr int kClassCodeLabel = 1008;
constexpr int kStatusEveryMs = 500;
constexpr int kMinRepeat = 1;  // 0 would ask to go on after every sentence
constexpr int kMaxRepeat = 999;

QString ScreenSizeName(int nSize) {
    return nSize == CProgramSettings::kFit ? QString::fromUtf8("맞춤")
                                           : QStringLiteral("%1%").arg(nSize);
}
}  // namespace

CSetupDlg::CSetupDlg(QWidget* pParent, CClassLink* pClass, UiLanguage language)
    : CDialog(142, pParent),
      m_pClass(pClass),
      m_pClassSettings(
          std::make_unique<CClassSettings>(UserClassConfig(), FindClassConfig(), language)) {}

CSetupDlg::~CSetupDlg() = default;

bool CSetupDlg::OnInitDialog() {
    // The items follow the order of kScreenSizes because DoDataExchange turns a list index into a
    // size by position.
    if (auto* pList = qobject_cast<QComboBox*>(GetDlgItem(kScreenSizeList))) {
        for (const int nSize : CProgramSettings::kScreenSizes)
            pList->addItem(ScreenSizeName(nSize));
    }
    if (auto* pLabel = qobject_cast<QLabel*>(GetDlgItem(kClassCodeLabel)))
        pLabel->setText(m_pClassSettings->CodeLabel());
    ShowClass();
    m_pStatusTimer = new QTimer(this);
    connect(m_pStatusTimer, &QTimer::timeout, this, [this] { ShowClass(); });
    m_pStatusTimer->start(kStatusEveryMs);
    return CDialog::OnInitDialog();
}

QString CSetupDlg::TypedCode() const {
    const auto* pEdit = qobject_cast<QLineEdit*>(GetDlgItem(kClassCodeEdit));
    return pEdit ? pEdit->text() : QString();
}

void CSetupDlg::ShowClass() {
    const CClassSettings& settings = *m_pClassSettings;
    if (auto* pEdit = qobject_cast<QLineEdit*>(GetDlgItem(kClassCodeEdit))) {
        // The field is cleared just once, when it turns editable again. Clearing it on each tick
        // would wipe out a code the learner is typing.
        const bool bWasEditable = pEdit->isEnabled();
        pEdit->setEnabled(settings.CodeEditable());
        if (!settings.CodeEditable())
            pEdit->setText(settings.CodeText());
        else if (!bWasEditable)
            pEdit->clear();
    }
    if (auto* pButton = qobject_cast<QPushButton*>(GetDlgItem(kClassButton))) {
        pButton->setText(settings.ButtonText());
        pButton->setEnabled(settings.ButtonEnabled());
    }
    ClassLive live;
    if (m_pClass) {
        live.status = m_pClass->SenderStatus();
        live.nWaiting = settings.Config() ? m_pClass->Waiting() : -1;
    }
    if (auto* pStatus = qobject_cast<QLabel*>(GetDlgItem(kClassStatus)))
        pStatus->setText(settings.StatusLine(live).replace(u'\n', QChar::LineSeparator));
}

void CSetupDlg::UseClass() {
    if (m_pClass) m_pClass->Use(m_pClassSettings->Config());
}

void CSetupDlg::OnCommand(int nId) {
    if (nId != kClassButton) return CDialog::OnCommand(nId);
    // ShowClass follows whether or not Press succeeds, so the outcome shows at once instead of at
    // the next tick.
    if (m_pClassSettings->Press(TypedCode())) UseClass();
    ShowClass();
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
    // A size that is not listed gives sizes.size(), one past the last index. On saving, the range
    // check below then keeps m_nScreenSize as it was.
    int nIndex =
        static_cast<int>(std::find(sizes.begin(), sizes.end(), m_nScreenSize) - sizes.begin());
    DDX_CBIndex(bSave, kScreenSizeList, nIndex);
    if (bSave && nIndex >= 0 && nIndex < static_cast<int>(sizes.size())) {
        m_nScreenSize = sizes[static_cast<size_t>(nIndex)];
    }
}

void CSetupDlg::OnOK() {
    // A code typed and not joined yet is joined first; a wrong one keeps the dialog open.
    if (!m_pClassSettings->Confirm(TypedCode())) return ShowClass();
    // Confirm may have joined a class without the button being pressed; the link is told if its
    // class differs.
    if (m_pClass && m_pClassSettings->Config() != m_pClass->Config()) UseClass();
    // Set before the controls are saved: a refused value leaves the dialog open with
    // m_bOK already true, until it is confirmed again or cancelled.
    m_bOK = true;
    CDialog::OnOK();
}

void CSetupDlg::OnCancel() {
    // Tells the caller to ignore the members. A class joined or left with the button is not undone
    // here.
    m_bOK = false;
    CDialog::OnCancel();
}
