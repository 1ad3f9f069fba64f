#pragma once
// The screen-switch messages that screens post to the frame.
#include <QEvent>

class QWidget;

constexpr int WM_USER = 0x400;
constexpr int WM_SHOW_START = WM_USER + 5;
constexpr int WM_SHOW_SHORT = WM_USER + 6;
constexpr int WM_SHOW_LONG = WM_USER + 7;
constexpr int WM_SHOW_KEYS = WM_USER + 8;

/// A posted message, delivered to the frame through its event queue.
class CFrameMessage : public QEvent {
public:
    static const QEvent::Type kType;
    explicit CFrameMessage(int nMessage) : QEvent(kType), m_nMessage(nMessage) {}
    int Message() const { return m_nMessage; }

private:
    int m_nMessage;
};

/// Posts (never sends) a message to the window's parent: it is handled after the caller returns.
void PostToParent(QWidget* pFrom, int nMessage);
