#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/Modal.h"
#include "platform/ScreenView.h"

void ShowMessageBox(const QString& text, MessageKind kind) {
    // Over the window the learner is looking at, which Qt centres it on and keeps on screen.
    QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromUtf8("나래글판"), text, QMessageBox::Ok);
    if (QWidget* pOwner = ModalOwner(box)) box.setParent(pOwner, box.windowFlags());
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * CScreenView::ShownScale());
    box.setFont(font);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8("확인"));
    RunModal(box);
}
