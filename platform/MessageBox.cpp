#include "platform/MessageBox.h"

#include <QMessageBox>

#include "platform/Modal.h"

void ShowMessageBox(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("nrgs"), text, QMessageBox::Ok);
    RunModal(box);
}
