#include "platform/Messages.h"

#include <QCoreApplication>
#include <QWidget>
#include <initializer_list>

const QEvent::Type CFrameMessage::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

std::optional<Screen> ScreenOfMessage(int nMessage) {
    for (Screen screen : {Screen::Start, Screen::Short, Screen::Long, Screen::Keys}) {
        if (nMessage == WM_SHOW_START + static_cast<int>(screen)) return screen;
    }
    return std::nullopt;
}

void PostToParent(QWidget* pFrom, int nMessage) {
    if (QWidget* parent = pFrom->parentWidget()) {
        QCoreApplication::postEvent(parent, new CFrameMessage(nMessage));
    }
}
