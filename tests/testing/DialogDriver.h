#pragma once
// Drives the program's dialogs through their real widgets while they run modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "platform/Dialog.h"
#include "platform/Modal.h"

/// Queues an answer for the next modal run, which must be a T. The body gets the dialog
/// while it is shown; a dialog the body leaves open is cancelled and the test fails.
template <typename T>
void Answer(std::function<void(T&)> body) {
    QueueModalAnswer([body](QDialog& dlg) {
        if (auto* pDlg = dynamic_cast<T*>(&dlg)) {
            body(*pDlg);
        } else {
            ADD_FAILURE() << "another dialog ran: " << dlg.windowTitle().toStdString();
        }
        if (dlg.isVisible()) {
            ADD_FAILURE() << "the answer left the dialog open";
            dlg.done(0);
        }
    });
}

/// A key pressed where the user's keys go: the dialog's focus widget.
inline void PressKey(QDialog& dlg, Qt::Key key) {
    QWidget* pTarget = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
    QTest::keyClick(pTarget, key);
}

inline QListWidget* ListOf(const CDialog& dlg, int nId) {
    return qobject_cast<QListWidget*>(dlg.GetDlgItem(nId));
}

/// A click on the row of a list box, as the mouse does it.
inline void ClickRow(QListWidget& list, int nRow) {
    const QPoint at = list.visualItemRect(list.item(nRow)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
}

inline void DoubleClickRow(QListWidget& list, int nRow) {
    const QPoint at = list.visualItemRect(list.item(nRow)).center();
    // The first click of a double-click arrives as a click of its own.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}
