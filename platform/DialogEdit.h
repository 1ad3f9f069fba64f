#pragma once
// The single-line edit field of the dialogs. Its typing limit works like the classic
// one: nothing can be typed, pasted or dropped that would make the text longer than the
// limit, yet a longer text the program puts in stays whole and can still be shortened.
// A field for numbers takes digits only, in the same way.
#include <QLineEdit>

class CDialogEdit : public QLineEdit {
public:
    explicit CDialogEdit(QWidget* pParent = nullptr);

    /// Characters the user may bring the text to; 0 for no limit.
    void SetLimit(int nChars) { m_nLimit = nChars; }
    /// Whether the user may type only digits.
    void SetDigitsOnly(bool bDigits) { m_bDigitsOnly = bDigits; }

protected:
    bool event(QEvent* pEvent) override;

private:
    friend class CLimitValidator;
    // The text before the user's edit now being handled; while no edit is handled (text
    // set by the program) nothing is refused.
    bool m_bEditing = false;
    QString m_strBefore;
    int m_nLimit = 0;
    bool m_bDigitsOnly = false;
};
