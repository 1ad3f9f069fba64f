#pragma once
// The program's screens and the screen-switch messages that screens post to the frame.
#include <QEvent>
#include <optional>

class QWidget;

/// The screens the frame shows, one at a time.
enum class Screen { Start, Short, Long, Records, Keys, Words, Game, Exam, Learners, Class };

constexpr int WM_USER = 0x400;
/// One message per screen, in the order of Screen.
constexpr int WM_SHOW_START = WM_USER + 5;
constexpr int WM_SHOW_SHORT = WM_SHOW_START + static_cast<int>(Screen::Short);
constexpr int WM_SHOW_LONG = WM_SHOW_START + static_cast<int>(Screen::Long);
constexpr int WM_SHOW_RECORDS = WM_SHOW_START + static_cast<int>(Screen::Records);
constexpr int WM_SHOW_KEYS = WM_SHOW_START + static_cast<int>(Screen::Keys);
constexpr int WM_SHOW_WORDS = WM_SHOW_START + static_cast<int>(Screen::Words);
constexpr int WM_SHOW_GAME = WM_SHOW_START + static_cast<int>(Screen::Game);
constexpr int WM_SHOW_EXAM = WM_SHOW_START + static_cast<int>(Screen::Exam);
constexpr int WM_SHOW_LEARNERS = WM_SHOW_START + static_cast<int>(Screen::Learners);
constexpr int WM_SHOW_CLASS = WM_SHOW_START + static_cast<int>(Screen::Class);

/// The screen a screen-switch message asks for; nothing for any other message.
std::optional<Screen> ScreenOfMessage(int nMessage);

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
