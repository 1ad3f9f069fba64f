#pragma once
// How many words make a run of word practice: the learner sets it in the settings dialog.

/// Runs take 1 to kMaxRunWords words; kDefaultRunWords until the learner sets another length.
inline constexpr int kMaxRunWords = 999;
inline constexpr int kDefaultRunWords = 50;
