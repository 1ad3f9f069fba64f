/*
 * Translates message numbers into screens and queues messages for a widget's parent.
 */
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QWidget>
#include <initializer_list>

const QEvent::Type CFrameMessage::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

std::optional<Screen> ScreenOfMessage(int nMessage) {
    if (nMessage < WM_SHOW_START || nMessage > WM_SHOW_CLASS) return std::nullopt;
    // Relies on the messages following Screen's order: WM_SHOW_START + 2 is Screen::Long.
    return static_cast<Screen>(nMessage - WM_SHOW_START);
}

void PostToParent(QWidget* pFrom, int nMessage) {
    if (QWidget* parent = pFrom->parentWidget()) {
        // The event queue deletes the event after delivery.
        QCoreApplication::postEvent(parent, new CFrameMessage(nMessage));
    }
}
