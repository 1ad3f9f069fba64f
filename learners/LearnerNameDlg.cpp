/*
 * Asks for a name and stays open until the Apply callback accepts it or the user cancels.
 * OnInitDialog puts a typing field where the template has a placeholder, and eventFilter sends the
 * field's Enter and Esc to OnOK and OnCancel. OnOK passes the text to the callback, which does the
 * adding or renaming itself, and closes only on an empty answer. The field holds CP949, so text is
 * converted on the way in and out.
 */
#include "learners/LearnerNameDlg.h"

#include <QKeyEvent>
#include <QLabel>

#include "platform/Codec.h"
#include "platform/InputMode.h"
#include "platform/TypingField.h"

namespace {

constexpr int kFieldPlace = 1031;
constexpr int kProblemLabel = 1032;
constexpr int kNameDialog = 153;

}  // namespace

CLearnerNameDlg::CLearnerNameDlg(QString caption, QString name, Apply apply, QWidget* pParent)
    : CDialog(kNameDialog, pParent),
      m_strCaption(std::move(caption)),
      m_strName(std::move(name)),
      m_apply(std::move(apply)) {}

bool CLearnerNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowTitle(m_strCaption);
    if (QWidget* pPlace = GetDlgItem(kFieldPlace)) {
        // Owned by the dialog as its Qt parent; m_pField stays null when the template has no
        // placeholder.
        m_pField = new CTypingField(this);
        m_pField->setGeometry(pPlace->geometry());
        m_pField->installEventFilter(this);
        pPlace->hide();
        m_pField->show();
        m_pField->SetText(ToCp949(m_strName));
        m_pField->SetFocus();
    }
    // A Korean name is the likelier: Hangul first, 한/영 for English.
    SetInputMode(InputMode::Hangul);
    return false;
}

QString CLearnerNameDlg::Problem() const {
    const auto* pLabel = qobject_cast<QLabel*>(GetDlgItem(kProblemLabel));
    return pLabel ? pLabel->text() : QString();
}

void CLearnerNameDlg::SetTypedName(const QString& name) {
    // Before OnInitDialog there is no field, and the call does nothing.
    if (m_pField) m_pField->SetText(ToCp949(name));
}

void CLearnerNameDlg::OnOK() {
    const QString typed = m_pField ? FromCp949(m_pField->GetText()) : m_strName;
    const QString problem = m_apply(typed);
    if (auto* pLabel = qobject_cast<QLabel*>(GetDlgItem(kProblemLabel))) {
        pLabel->setStyleSheet(QStringLiteral("color: #b00000"));
        // Also set when empty, to clear the reason of an earlier try.
        pLabel->setText(problem);
    }
    if (!problem.isEmpty()) {
        if (m_pField) m_pField->SetFocus();
        return;
    }
    // Kept as typed; any tidying is the callback's.
    m_strName = typed;
    EndDialog(IDOK);
}

// In the field Enter confirms and Esc cancels, as in any dialog: the field would take Enter
// as a line break.
bool CLearnerNameDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pField && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            OnOK();
            return true;
        }
        if (nKey == Qt::Key_Escape) {
            OnCancel();
            return true;
        }
    }
    return CDialog::eventFilter(pWatched, pEvent);
}
