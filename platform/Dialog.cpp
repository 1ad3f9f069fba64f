/*
 * Builds a dialog from a numbered template, runs it modally and moves values between its controls
 * and a derived class's variables. The constructor creates the controls and routes their signals
 * to handlers by id; DoModal then fills them, places the window and runs it. OK reads the controls
 * back and closes only when no check refused a value, while Cancel closes without reading. The
 * exchange steps share the id of the last control and a failed flag, so a range check must come
 * right after the exchange of its value.
 */
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "platform/Codec.h"
#include "platform/DialogControls.h"
#include "platform/DialogEdit.h"
#include "platform/DialogFrame.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/ScreenView.h"

CDialog::CDialog(int nTemplateId, QWidget* pParent) : QDialog(pParent), m_nTemplateId(nTemplateId) {
    Build();
}

void CDialog::Build() {
    // Without a template no control is registered: GetDlgItem then returns null, and the exchange
    // functions leave their values as they are.
    const std::optional<DialogTemplate> tmpl = LoadDialogTemplate(m_nTemplateId);
    if (!tmpl) {
        qWarning("dialog template %d is missing", m_nTemplateId);
        return;
    }
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl->Has("WS_SYSMENU")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(tmpl->strCaption);
    // The dialog grows with the screens: its font, and with it every dialog unit.
    const double dScale = CScreenView::ShownScale();
    setFont(DialogFont(tmpl->strFontFace, tmpl->nPointSize, dScale));

    // Measured from the font just set, so the font must come first: the dialog's size and its
    // controls are all laid out in these units.
    const QSize base = DialogBaseUnits(font());
    const QRect rc = MapDialogRect(tmpl->rc, base);
    m_ptTemplate = rc.topLeft();
    setFixedSize(rc.size());
    for (const DialogControl& control : tmpl->controls) {
        QWidget* pWidget = CreateDialogControl(*this, control, base, dScale);
        // A control with id -1 is created but neither stored nor connected, so many can share that
        // id and GetDlgItem finds none of them.
        if (control.nId != -1) {
            m_controls[control.nId] = pWidget;
            ConnectControl(control.nId, pWidget);
        }
    }
}

void CDialog::ConnectControl(int nId, QWidget* pWidget) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        // The two command buttons every dialog knows; other buttons are the dialog's own.
        connect(pButton, &QAbstractButton::clicked, this, [this, nId] {
            if (nId == IDOK) {
                OnOK();
            } else if (nId == IDCANCEL) {
                OnCancel();
            } else {
                OnCommand(nId);
            }
        });
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
        // textEdited reports only the user's typing, so DDX_Text filling the field does not call
        // OnEditChange. The textChanged signal used for the multi-line edit below also reports
        // changes made by code.
        connect(pEdit, &QLineEdit::textEdited, this, [this, nId] { OnEditChange(nId); });
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget)) {
        connect(pText, &QPlainTextEdit::textChanged, this, [this, nId] { OnEditChange(nId); });
    } else if (auto* pList = qobject_cast<QListWidget*>(pWidget)) {
        connect(pList, &QListWidget::itemDoubleClicked, this,
                [this, nId] { OnListDoubleClick(nId); });
        // A press on the item already selected changes no selection, so it is reported by
        // itemPressed alone. A press that does select another item can call OnListSelChange twice,
        // so the handler must bear repeating.
        connect(pList, &QListWidget::itemPressed, this, [this, nId] { OnListSelChange(nId); });
        connect(pList, &QListWidget::itemSelectionChanged, this,
                [this, nId] { OnListSelChange(nId); });
    }
}

QWidget* CDialog::GetDlgItem(int nId) const {
    const auto it = m_controls.find(nId);
    return it == m_controls.end() ? nullptr : it->second;
}

int CDialog::DoModal() {
    // Called here because a virtual call in the constructor would not reach the derived class. An
    // override that returns false keeps the focus it has set itself.
    if (OnInitDialog()) FocusFirstTabStop();
    PlaceBesideOwner();
    return RunModal(*this);
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Uses done() because accept() and reject() lead back to OnOK and OnCancel, which would call this
// again without end.
void CDialog::EndDialog(int nResult) { done(nResult); }

void CDialog::accept() { OnOK(); }

// QDialog calls this for Escape, so that key takes the same path as the Cancel button.
void CDialog::reject() { OnCancel(); }

void CDialog::keyPressEvent(QKeyEvent* pEvent) {
    // A dialog without push buttons (the About picture) still ends on Enter.
    const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (bEnter && findChildren<QPushButton*>().isEmpty()) {
        OnOK();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void CDialog::FocusFirstTabStop() {
    for (QWidget* pChild : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pChild->focusPolicy() == Qt::StrongFocus && pChild->isEnabled()) {
            pChild->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

namespace {

// Where the owner shows its screen's picture, in global coordinates: a window larger than
// the picture's aspect centres it between margins, and dialogs are placed against it.
QRect PictureArea(const QWidget& owner) {
    for (const CScreenView* pView : owner.findChildren<CScreenView*>()) {
        if (!pView->isVisible()) continue;
        const QRect rc = pView->ToWidget(QRect(0, 0, CScreenView::kWidth, CScreenView::kHeight));
        return QRect(pView->mapToGlobal(rc.topLeft()), rc.size());
    }
    // An owner with no visible screen view counts with its whole client area.
    return QRect(owner.mapToGlobal(QPoint(0, 0)), owner.size());
}

}  // namespace

void CDialog::PlaceBesideOwner() {
    // The template places the dialog relative to its owner's client area.
    QWidget* pOwner = ModalOwner(*this);
    if (!pOwner) return;
    // Asking for the id creates the native window; before that windowHandle() may be null and the
    // transient parent could not be set.
    winId();
    if (!parentWidget() && windowHandle() && pOwner->windowHandle())
        windowHandle()->setTransientParent(pOwner->windowHandle());
    KeepCloseBoxOnly(*this);
    // A template at (0, 0) leaves the place open: such dialogs (the choosers and the
    // continue prompt) are centred over the picture, where the learner is looking.
    const QRect area = PictureArea(*pOwner);
    // For example, a 400 by 300 dialog over a 1000 by 700 picture is moved 300 right and 200 down
    // from the picture's corner.
    if (m_ptTemplate.isNull()) {
        move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    } else {
        move(area.topLeft() + m_ptTemplate);
    }
    KeepOnScreen(*this);
}

bool CDialog::UpdateData(bool bSave) {
    // Cleared on each pass; otherwise one refusal would make every later exchange return at once.
    m_bExchangeFailed = false;
    m_nLastExchanged = 0;
    DoDataExchange(bSave);
    return !m_bExchangeFailed;
}

void CDialog::DDX_Text(bool bSave, int nId, std::string& value) {
    if (m_bExchangeFailed) return;
    m_nLastExchanged = nId;
    auto* pEdit = qobject_cast<QLineEdit*>(GetDlgItem(nId));
    if (!pEdit) return;
    if (bSave) {
        // A typed character with no code page 949 form is stored as '?'.
        value = ToCp949(pEdit->text());
    } else {
        pEdit->setText(FromCp949(value));
    }
}

void CDialog::DDV_MinMaxInt(bool bSave, const std::string& value, int nMin, int nMax,
                            const QString& strLabel) {
    if (m_bExchangeFailed) return;
    if (!bSave) {
        // When filling, the check only prepares the field exchanged just before it: an nMax of 300
        // limits it to 3 characters. 999 still fits, so the range is tested again on saving.
        if (auto* pEdit = dynamic_cast<CDialogEdit*>(GetDlgItem(m_nLastExchanged))) {
            pEdit->SetLimit(static_cast<int>(std::to_string(nMax).size()));
            pEdit->SetDigitsOnly(true);
        }
        return;
    }
    bool bNumber = false;
    const int n = QString::fromStdString(value).toInt(&bNumber);
    // Empty text does not parse as a number and is refused like one out of range.
    if (bNumber && n >= nMin && n <= nMax) return;
    ShowMessageBox(QString::fromUtf8("%1에 %2에서 %3 사이의 수를 입력하십시오.")
                       .arg(strLabel)
                       .arg(nMin)
                       .arg(nMax));
    FailExchange();
}

void CDialog::DDX_Check(bool bSave, int nId, int& value) {
    if (m_bExchangeFailed) return;
    m_nLastExchanged = nId;
    auto* pCheck = qobject_cast<QCheckBox*>(GetDlgItem(nId));
    if (!pCheck) return;
    if (bSave) {
        value = pCheck->isChecked() ? 1 : 0;
    } else {
        // Only 1 ticks the box; any other value clears it.
        pCheck->setChecked(value == 1);
    }
}

void CDialog::DDX_CBIndex(bool bSave, int nId, int& index) {
    if (m_bExchangeFailed) return;
    m_nLastExchanged = nId;
    auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(nId));
    if (!pCombo) return;
    if (bSave) {
        // The index is -1 when nothing is selected, so callers must expect it.
        index = pCombo->currentIndex();
    } else {
        pCombo->setCurrentIndex(index);
    }
}

// Once the flag is set, the remaining exchange steps return before touching m_nLastExchanged, so
// it still names the refused control. Values exchanged earlier in the same pass, the refused one
// included, have already been stored.
void CDialog::FailExchange() {
    // The refused control gets the focus, its text selected for retyping.
    m_bExchangeFailed = true;
    QWidget* pControl = GetDlgItem(m_nLastExchanged);
    if (!pControl) return;
    pControl->setFocus(Qt::OtherFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) pEdit->selectAll();
}
