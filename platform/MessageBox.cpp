/*
 * Builds each box on the stack, hangs it on the owner window if there is one, scales it, puts
 * Korean captions on its buttons and runs it modally.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/Modal.h"

void ShowMessageBox(const QString& text, MessageKind kind) {
    // Over the window the learner is looking at, which Qt centres it on and keeps on screen.
    QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromUtf8("나래글판"), text, QMessageBox::Ok);
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget.
    if (QWidget* pOwner = ModalOwner(box)) box.setParent(pOwner, box.windowFlags());
    ScaleToShownScreen(box);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8("확인"));
    RunModal(box);
}

bool AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8("나래글판"), text,
                    QMessageBox::Yes | QMessageBox::No);
    if (QWidget* pOwner = ModalOwner(box)) box.setParent(pOwner, box.windowFlags());
    ScaleToShownScreen(box);
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8("예"));
    box.button(QMessageBox::No)->setText(QString::fromUtf8("아니오"));
    // Enter and Esc both answer No, so Yes takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return RunModal(box) == QMessageBox::Yes;
}
