/*
 * Hands out one shared system clock, built on the first call, or the test clock while one is set.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

class CSystemClock : public IClock {
public:
    // NowMs counts from this construction, so only differences between its values mean anything.
    CSystemClock() { m_timer.start(); }
    int64_t NowMs() override { return m_timer.elapsed(); }
    int64_t WallMs() override { return QDateTime::currentMSecsSinceEpoch(); }
    void CallAfter(int nDelayMs, QObject* pContext, std::function<void()> fn) override {
        QTimer::singleShot(nDelayMs, pContext, std::move(fn));
    }
    void Sleep(int nMs) override { QThread::msleep(static_cast<unsigned long>(nMs)); }

private:
    QElapsedTimer m_timer;
};

// Held but not owned: the caller keeps it alive until it is replaced or reset.
IClock* g_pTestClock = nullptr;

}  // namespace

IClock& CurrentClock() {
    static CSystemClock clock;
    return g_pTestClock ? *g_pTestClock : clock;
}

void SetClockForTesting(IClock* pClock) { g_pTestClock = pClock; }
