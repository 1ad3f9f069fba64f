#pragma once
// Answers to modal dialogs, given through the dialog's own keys.
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

inline void PressEnter(QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }
inline void PressEscape(QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }
/// 예 in a question's message box.
inline void PressYes(QDialog& dlg) {
    auto* pBox = qobject_cast<QMessageBox*>(&dlg);
    if (pBox && pBox->button(QMessageBox::Yes)) {
        QTest::mouseClick(pBox->button(QMessageBox::Yes), Qt::LeftButton);
    }
    if (dlg.isVisible()) dlg.reject();
}
