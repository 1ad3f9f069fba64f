#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/Modal.h"

void ShowMessageBox(const QString& text) {
    // Over the window the learner is looking at, which Qt centres it on and keeps on screen.
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8("나래글판"), text, QMessageBox::Ok);
    if (QWidget* pOwner = ModalOwner(box)) box.setParent(pOwner, box.windowFlags());
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8("확인"));
    RunModal(box);
}
