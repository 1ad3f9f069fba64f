#pragma once
// How well a learner knows one key: an exponentially smoothed time to strike it and error
// rate, and whether they reach the target.
#include <map>
#include <string>

struct KeyStat {
    double dMs = 0;         ///< smoothed time to strike, from the previous key
    double dErrorRate = 0;  ///< smoothed share of strikes that had a wrong key first
    int nSamples = 0;

    /// Adds one strike of the key: its time (none when nMs <= 0) and whether it was missed.
    void Add(double nMs, bool bMissed);
    /// How near the key is to the target: its speed over the target's, scaled down by
    /// errors above the limit; 0 while it has no time.
    double Confidence(int nTargetKpm) const;
    /// Enough strikes, as fast as the target, and errors within the limit.
    bool IsConfident(int nTargetKpm) const;
};

/// The limit of errors a confident key may have.
inline constexpr double kMaxErrorRate = 0.05;
/// Strikes a key needs before it can count as confident.
inline constexpr int kMinSamples = 8;
inline constexpr int kDefaultTargetKpm = 200;
/// The targets a learner can set, in keys a minute.
inline constexpr int kMinTargetKpm = 50;
inline constexpr int kMaxTargetKpm = 1000;

/// What the adaptive drill keeps between runs for one layout.
struct DrillState {
    int nTargetKpm = kDefaultTargetKpm;
    std::string introduced;  ///< the keys introduced so far, in order
    std::map<char, KeyStat> stats;
};
