#pragma once
// Answers to modal dialogs, given through the dialog's own keys.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTest>

#include "platform/Modal.h"

inline void PressEnter(QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }
inline void PressEscape(QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }

// Queues the answer to a message box: keeps its caption and text and presses its OK.
inline void AnswerMessageBox(QString& caption, QString& text) {
    QueueModalAnswer([&caption, &text](QDialog& box) {
        caption = box.windowTitle();
        text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
}

/// 예 in a question's message box.
inline void PressYes(QDialog& dlg) {
    auto* pBox = qobject_cast<QMessageBox*>(&dlg);
    if (pBox && pBox->button(QMessageBox::Yes)) {
        QTest::mouseClick(pBox->button(QMessageBox::Yes), Qt::LeftButton);
    }
    if (dlg.isVisible()) dlg.reject();
}
