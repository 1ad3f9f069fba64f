#pragma once
// Answers to modal dialogs, given through the dialog's own keys.
#include <QDialog>
#include <QTest>

inline void PressEnter(QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }
inline void PressEscape(QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }
