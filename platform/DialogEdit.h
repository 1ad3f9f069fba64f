#pragma once
// The single-line edit field of the dialogs. Its typing limit works like the classic
// one: nothing can be typed, pasted or dropped that would make the text longer than the
// limit, yet a longer text the program puts in stays whole and can still be shortened.
#include <QLineEdit>

class CDialogEdit : public QLineEdit {
public:
    explicit CDialogEdit(QWidget* pParent = nullptr);

    /// Characters the user may bring the text to; 0 for no limit.
    void SetLimit(int nChars) { m_nLimit = nChars; }
    int Limit() const { return m_nLimit; }

protected:
    bool event(QEvent* pEvent) override;

private:
    friend class CLimitValidator;
    // The length before the user's edit now being handled; while no edit is handled
    // (text set by the program) it is unlimited.
    static constexpr int kNoEdit = 1 << 30;
    int m_nLengthBefore = kNoEdit;
    int m_nLimit = 0;
};
