/*
 * Raises real signals in the test process and checks that CEndSignals hands them to its callback
 * from the event loop, not from the handler. The default actions must be back once the first
 * signal has been delivered, and also when the object is destroyed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>
#include <vector>

#include "platform/EndSignals.h"

namespace {

// Lets the event loop take what waits for it, for at most a few rounds.
template <typename Done>
void ProcessEventsUntil(Done done) {
    // The bound makes a signal that is never delivered fail the expectations instead of hanging
    // the test.
    for (int n = 0; n < 100 && !done(); ++n)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool IsDefaultAction(int nSignal) {
    struct sigaction action {};
    // With a null new action, sigaction only reports the current one.
    sigaction(nSignal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

}  // namespace

TEST(EndSignalsTest, TheFirstSignalReachesTheEventLoopAndASecondIsLeftToTheSystem) {
    for (const int nSignal : {SIGTERM, SIGHUP}) {
        std::vector<int> seen;
        CEndSignals endSignals([&seen](int n) { seen.push_back(n); });
        EXPECT_FALSE(IsDefaultAction(nSignal));
        raise(nSignal);
        raise(nSignal);  // a second before the loop ran: still one end
        EXPECT_TRUE(seen.empty()) << "called from inside the signal handler";
        ProcessEventsUntil([&seen] { return !seen.empty(); });
        // One more round, so that a second queued call would show up in seen.
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, std::vector<int>{nSignal});
        EXPECT_TRUE(IsDefaultAction(SIGTERM) && IsDefaultAction(SIGHUP));
    }
}

TEST(EndSignalsTest, WhenGoneTheSignalsHaveTheirDefaultActionsAgain) {
    {
        CEndSignals endSignals([](int) {});
    }
    EXPECT_TRUE(IsDefaultAction(SIGTERM));
    EXPECT_TRUE(IsDefaultAction(SIGHUP));
}
