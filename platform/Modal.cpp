#include "platform/Modal.h"

#include <QDialog>
#include <QTimer>
#include <deque>

namespace {
std::deque<std::function<void(QDialog&)>> g_answers;
bool g_bTestMode = false;
int g_nUnanswered = 0;
}  // namespace

int RunModal(QDialog& dlg) {
    if (!g_answers.empty()) {
        auto answer = std::move(g_answers.front());
        g_answers.pop_front();
        QTimer::singleShot(0, &dlg, [&dlg, answer] { answer(dlg); });
    } else if (g_bTestMode) {
        ++g_nUnanswered;
        QTimer::singleShot(0, &dlg, &QDialog::reject);
    }
    return dlg.exec();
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
