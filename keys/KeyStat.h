#pragma once
// How well a learner knows one key: an exponentially smoothed time to strike it, its
// misses over its last strikes, and whether it meets the target.
#include <cstdint>
#include <map>
#include <string>

/// A key is judged on this many of its latest strikes...
inline constexpr int kMissWindow = 30;
/// ...of which at most this many may have had a wrong key first.
inline constexpr int kMaxMisses = 2;
/// Strikes a key needs before it can pass.
inline constexpr int kMinSamples = 8;
/// A key's count of strikes stops here: far above any learner's, far below the top of int.
inline constexpr int kMaxSamples = 1000000;
inline constexpr int kDefaultTargetKpm = 200;
/// The targets a learner can set, in keys a minute.
inline constexpr int kMinTargetKpm = 50, kMaxTargetKpm = 1000;

struct KeyStat {
    double dMs = 0;         ///< smoothed time to strike, from the previous key
    double dErrorRate = 0;  ///< smoothed share of strikes that had a wrong key first
    int nSamples = 0;
    uint32_t nMissBits = 0;  ///< bit i: the strike i strikes ago was missed (the last 30)
    bool bPassed = false;    ///< it has passed at least once since it was introduced
    /// Lessons in a row it was the focus and did not pass.
    int nFocusLessons = 0;
    /// It stepped aside after kWeakLessons such lessons: it holds no new key back, comes in
    /// every lesson's mix, and comes back as the focus later; passing ends it.
    bool bWeak = false;
    int nAsideAt = 0;  ///< the layout's lesson at which it last stepped aside

    /// Adds one strike of the key: its time (none when nMs <= 0) and whether it was missed.
    void Add(double nMs, bool bMissed);
    /// Misses among the key's last kMissWindow strikes.
    int Misses() const;
    /// How near the key is to passing: its speed over the target's, scaled down by misses
    /// over the limit and by too few strikes; 0 while it has no time.
    double Confidence(double dTargetKpm) const;
    /// Enough strikes, as fast as the target, and misses within the limit.
    bool IsConfident(double dTargetKpm) const;
};

/// What the adaptive drill keeps between runs for one layout.
struct DrillState {
    /// The target of a home-row key under the index or middle finger; every other key's own
    /// target is this over its reach.
    int nTargetKpm = kDefaultTargetKpm;
    /// The first lesson measured the learner's speed and set the target from it.
    bool bPlaced = false;
    /// The learner set the target: it stands, and no lesson revises it.
    bool bManualTarget = false;
    int nLessons = 0;        ///< lessons begun on the layout
    char focus = 0;          ///< the lesson under way: its focus (0 for none) ...
    int nLessonLeft = 0;     ///< ... and its keys still to come; 0 for no lesson under way
    std::string introduced;  ///< the keys introduced so far, in order
    std::map<char, KeyStat> stats;
    /// The classic stages passed on the layout, a bit for each (1 << int(Stage)).
    unsigned nPassedStages = 0;
};

/// The key's figures in the state; nullptr before its first strike.
const KeyStat* StatOf(const DrillState& state, char key);
/// The key stepped aside and has not passed since.
bool IsWeakKey(const DrillState& state, char key);
