#include "platform/Messages.h"

#include <QCoreApplication>
#include <QWidget>

const QEvent::Type CFrameMessage::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

void PostToParent(QWidget* pFrom, int nMessage) {
    if (QWidget* parent = pFrom->parentWidget()) {
        QCoreApplication::postEvent(parent, new CFrameMessage(nMessage));
    }
}
