#pragma once
// A clock that tests set and step by hand, for ticks, delays and the date alike; installed
// for its lifetime. Timers started on it fall due inside Advance, in the order of their time.
#include <QDateTime>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/Clock.h"

class CTestClock : public IClock {
public:
    /// Starts at noon, local time, on the given date (by default 14 March 2026).
    explicit CTestClock(QDate date = QDate(2026, 3, 14)) {
        SetWall(QDateTime(date, QTime(12, 0)));
        SetClockForTesting(this);
    }
    ~CTestClock() override { SetClockForTesting(nullptr); }
    CTestClock(const CTestClock&) = delete;
    CTestClock& operator=(const CTestClock&) = delete;

    int64_t NowMs() override { return m_nNow; }
    int64_t WallMs() override { return m_nWall; }
    void CallAfter(int nDelayMs, QObject* pContext, std::function<void()> fn) override {
        m_timers.push_back({m_nNow + nDelayMs, m_nNextOrder++, pContext, std::move(fn)});
    }
    void Sleep(int nMs) override { Advance(nMs); }

    /// Moves both clocks on by nMs, calling each timer as its time comes.
    void Advance(int64_t nMs) {
        const int64_t nEnd = m_nNow + nMs;
        for (auto it = NextDue(nEnd); it != m_timers.end(); it = NextDue(nEnd)) {
            Timer timer = std::move(*it);
            m_timers.erase(it);
            Step(timer.nDueMs - m_nNow);
            if (timer.pContext) timer.fn();
        }
        Step(nEnd - m_nNow);
    }
    /// Sets the wall clock to a local date and time; the monotonic clock is left as it is.
    void SetWall(const QDateTime& when) { m_nWall = when.toMSecsSinceEpoch(); }
    /// Timers waiting to fall due.
    size_t Waiting() const { return m_timers.size(); }

private:
    struct Timer {
        int64_t nDueMs;
        int64_t nOrder;
        QPointer<QObject> pContext;
        std::function<void()> fn;
    };

    void Step(int64_t nMs) {
        m_nNow += nMs;
        m_nWall += nMs;
    }
    std::vector<Timer>::iterator NextDue(int64_t nEnd) {
        auto it =
            std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
                return std::tie(a.nDueMs, a.nOrder) < std::tie(b.nDueMs, b.nOrder);
            });
        return it != m_timers.end() && it->nDueMs <= nEnd ? it : m_timers.end();
    }

    int64_t m_nNow = 1000;
    int64_t m_nWall = 0;
    int64_t m_nNextOrder = 0;
    std::vector<Timer> m_timers;
};
