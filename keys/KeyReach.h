#pragma once
// How long a key takes for where it sits, beside a home-row key under the index or middle
// finger: every typist is slower on the pinky, off the home row, with Shift and on the digit
// row. A key's own target is the learner's target over its reach, so that it is asked to be
// as fluent as the learner's other keys, not as fast as the easiest one.
#include <optional>

struct DrillState;

/// The expected time of the key over a home-row key's for an ordinary learner (finger, row,
/// Shift, stretch): 1 for those keys, about 1.8 for Shift+P.
double KeyReach(char key);

/// How much the reach costs this learner, fitted from the times of the keys they have
/// passed: the scale of the table's extra time that spreads their keys' times least once
/// reach is taken out. 1 (the table as it is) until enough keys have enough strikes.
double FitReachScale(const DrillState& state);

/// The key's reach for a learner whose reach costs dScale times the table's.
inline double LearnerReach(char key, double dScale) { return 1 + dScale * (KeyReach(key) - 1); }

/// The learner's speed on a home-row key, in keys a minute: the median over the keys they
/// have passed (all keys with strikes before the first pass) of each key's speed times its
/// reach; nullopt while too few keys have strikes enough.
std::optional<double> LearnerLevel(const DrillState& state, double dScale);
