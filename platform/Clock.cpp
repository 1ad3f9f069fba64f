#include "platform/Clock.h"

#include <QElapsedTimer>

namespace {

class CMonotonicClock : public IClock {
public:
    CMonotonicClock() { m_timer.start(); }
    int64_t NowMs() override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

IClock* g_pTestClock = nullptr;

}  // namespace

IClock& CurrentClock() {
    static CMonotonicClock clock;
    return g_pTestClock ? *g_pTestClock : clock;
}

void SetClockForTesting(IClock* pClock) { g_pTestClock = pClock; }
