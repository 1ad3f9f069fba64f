#pragma once
// The classic stages of key-position practice, and the adaptive drill as one more choice.
#include <string>

class CKeyLayout;

enum class Stage {
    HomeRow,
    UpperRow,
    LowerRow,
    CentreColumns,
    AllKeys,
    ShiftedKeys,
    DigitsAndSigns,
    Adaptive
};
inline constexpr int kStageCount = 8;

/// The keys a stage ends after, its speed and accuracy then shown.
inline constexpr int kStageKeys = 100;

/// The stage's name as the screen shows it, in UTF-8 ("기본자리").
const char* StageName(Stage stage);
/// The keys a classic stage drills on the layout, in keyboard order; empty for Adaptive.
std::string StageKeys(Stage stage, const CKeyLayout& layout);
