#include "platform/DialogEdit.h"

#include <QValidator>

// Refuses an edit that makes the text longer than the limit and longer than it was:
// the field then undoes it, so the text stays as it was.
class CLimitValidator : public QValidator {
public:
    explicit CLimitValidator(CDialogEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& text, int& /*nPos*/) const override {
        const int nLength = static_cast<int>(text.size());
        const bool bTooLong = m_edit.m_nLimit > 0 && nLength > m_edit.m_nLimit;
        return bTooLong && nLength > m_edit.m_nLengthBefore ? Invalid : Acceptable;
    }

private:
    CDialogEdit& m_edit;
};

CDialogEdit::CDialogEdit(QWidget* pParent) : QLineEdit(pParent) {
    setValidator(new CLimitValidator(*this));
}

bool CDialogEdit::event(QEvent* pEvent) {
    // Every way the user changes the text (keys, input method, paste from a shortcut or
    // the context menu, drops) arrives as an event; programmatic changes do not.
    const int nOuter = m_nLengthBefore;
    m_nLengthBefore = static_cast<int>(text().size());
    const bool bHandled = QLineEdit::event(pEvent);
    m_nLengthBefore = nOuter;
    return bHandled;
}
