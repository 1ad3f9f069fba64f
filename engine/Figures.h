#pragma once
// The figures of typing, each worked out here and nowhere else: speeds in strokes per minute
// from ticks of 10 ms measured on a monotonic clock, rates a minute from milliseconds, and
// accuracy in per cent.
#include <cstdint>
#include <vector>

/// strokes x 6000 / ticks, truncated; 0 when no tick was counted. Over the strokes of the
/// characters typed right only, it is a test's 정타수.
int StrokesPerMinute(int64_t nStrokes, int64_t nTicks);
/// Words a minute, a word being five characters: characters x 1200 / ticks, truncated; 0 when
/// no tick was counted.
int WordsPerMinute(int64_t nChars, int64_t nTicks);
/// Net words a minute: a word for every five characters, less one for each error left in the
/// text, a minute; truncated, never below 0.
int NetWordsPerMinute(int64_t nChars, int64_t nErrorsLeft, int64_t nTicks);
/// The truncated mean of the speeds; 0 for none.
int AverageSpeed(const std::vector<int>& speeds);
/// A count over a time in milliseconds as so many a minute; 0 for no time.
double RatePerMinute(double dCount, double dMs);
/// The same, rounded to a whole number.
int PerMinute(double dCount, double dMs);

/// Right over judged, in per cent within 0..100, of nJudged with nWrong of them wrong;
/// negative when nothing was judged.
double AccuracyPercent(int64_t nJudged, int64_t nWrong);
/// The same in whole per cent, truncated; 100 before anything was judged.
int WholeAccuracy(int64_t nJudged, int64_t nWrong);

/// Turns clock readings into tick units: the time since the previous tick in 10 ms units,
/// rounded, at least 1. A late timer fires once, not once per missed period.
class CTickMeter {
public:
    int Next(int64_t nNowMs);

private:
    int64_t m_nLastMs = -1;
};

/// When a typing screen's 10 ms timer may sleep: after 200 ms of ticks with no change of the
/// field and no mark waiting for its paint. A key in the field wakes it again.
class CIdleTicks {
public:
    static constexpr int kTicksBeforeSleep = 20;
    /// Counts a tick; true once the timer may sleep.
    bool Count(bool bChanged, bool bMarkPending) {
        m_nIdle = bChanged || bMarkPending ? 0 : m_nIdle + 1;
        return m_nIdle >= kTicksBeforeSleep;
    }
    void Reset() { m_nIdle = 0; }

private:
    int m_nIdle = 0;
};
