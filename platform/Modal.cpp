/*
 * Runs dialogs in nested event loops and works out their owner, text size and place. RunModal
 * schedules a queued answer, or in test mode a rejection, before it enters exec, so the dialog's
 * own loop delivers it. The queue, mode flag and counter are shared by the whole process, and
 * SetModalTestMode clears queue and counter whichever way it switches.
 */
#include "platform/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "platform/ScreenView.h"

namespace {
std::deque<std::function<void(QDialog&)>> g_answers;
bool g_bTestMode = false;
int g_nUnanswered = 0;
}  // namespace

int RunModal(QDialog& dlg) {
    if (!g_answers.empty()) {
        // The answer leaves the queue before it runs, so a dialog opened from inside it takes the
        // next one.
        auto answer = std::move(g_answers.front());
        g_answers.pop_front();
        // With dlg as context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, &dlg, [&dlg, answer] { answer(dlg); });
    } else if (g_bTestMode) {
        ++g_nUnanswered;
        QTimer::singleShot(0, &dlg, &QDialog::reject);
    }
    return dlg.exec();
}

QWidget* ModalOwner(const QWidget& dlg) {
    if (dlg.parentWidget()) return dlg.parentWidget()->window();
    QWidget* pActive = QApplication::activeWindow();
    if (pActive && pActive != &dlg) return pActive;
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow != &dlg && pWindow->isVisible() && !qobject_cast<QDialog*>(pWindow)) {
            return pWindow;
        }
    }
    return nullptr;
}

void ScaleToShownScreen(QWidget& dlg) {
    QFont font = dlg.font();
    // This multiplies the present size, so call it once per dialog: at scale 2, 10 points become
    // 20, and a second call would give 40.
    font.setPointSizeF(font.pointSizeF() * CScreenView::ShownScale());
    dlg.setFont(font);
    // A file dialog keeps the size it was made with; a message box sizes itself when shown.
    dlg.resize(dlg.sizeHint());
}

void KeepOnScreen(QWidget& window) {
    QScreen* pScreen = QGuiApplication::screenAt(window.geometry().center());
    if (!pScreen) pScreen = window.screen();
    if (!pScreen) return;
    const QRect avail = pScreen->availableGeometry();
    // The window manager's frame counts too: before the first show it is not known yet,
    // and the owner's frame, drawn by the same window manager, stands in for it.
    const QWidget* pFramed = window.isVisible() ? &window : ModalOwner(window);
    const QSize border = pFramed ? pFramed->frameGeometry().size() - pFramed->size() : QSize();
    const QSize frame = window.size() + border.expandedTo(QSize(0, 0));
    // On a 1920 wide area starting at 0, an 800 wide frame gets x from 0 to 1120. For a frame
    // wider than the area, max keeps clamp's bounds in order and the left edge wins.
    const int x = std::clamp(window.x(), avail.left(),
                             std::max(avail.left(), avail.right() + 1 - frame.width()));
    const int y = std::clamp(window.y(), avail.top(),
                             std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    window.move(x, y);
}

void QueueModalAnswer(std::function<void(QDialog&)> answer) {
    g_answers.push_back(std::move(answer));
}

int QueuedModalAnswers() { return static_cast<int>(g_answers.size()); }

void SetModalTestMode(bool bOn) {
    g_bTestMode = bOn;
    g_nUnanswered = 0;
    g_answers.clear();
}

int UnansweredModalRuns() { return g_nUnanswered; }
