#include "platform/DialogEdit.h"

#include <QValidator>
#include <algorithm>

namespace {
qsizetype NonDigits(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
}
}  // namespace

// Refuses an edit that makes the text longer than the limit and longer than it was, or
// that brings a character other than a digit into a field for numbers: the field then
// undoes it, so the text stays as it was.
class CLimitValidator : public QValidator {
public:
    explicit CLimitValidator(CDialogEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& text, int& /*nPos*/) const override {
        if (!m_edit.m_bEditing) return Acceptable;
        const qsizetype nLength = text.size();
        const bool bTooLong = m_edit.m_nLimit > 0 && nLength > m_edit.m_nLimit;
        if (bTooLong && nLength > m_edit.m_strBefore.size()) return Invalid;
        const bool bNewNonDigit =
            m_edit.m_bDigitsOnly && NonDigits(text) > NonDigits(m_edit.m_strBefore);
        return bNewNonDigit ? Invalid : Acceptable;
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
    const bool bOuterEditing = m_bEditing;
    const QString strOuter = m_strBefore;
    m_bEditing = true;
    m_strBefore = text();
    const bool bHandled = QLineEdit::event(pEvent);
    m_bEditing = bOuterEditing;
    m_strBefore = strOuter;
    return bHandled;
}
