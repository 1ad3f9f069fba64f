#include "game/GameRules.h"

#include <algorithm>
#include <cmath>

double FallSpeed(int nLevel) {
    return 20.0 * (1.0 + 0.14 * (std::clamp(nLevel, 1, kTopLevel) - 1));
}

int WordsAtOnce(int nLevel) { return std::min(2 + nLevel, 9); }

int SpawnGapMs(int nLevel) {
    const double dGap = 2200.0 * std::pow(0.9, std::clamp(nLevel, 1, kTopLevel) - 1);
    return std::max(500, static_cast<int>(dGap));
}

int WordScore(int nBytes, int nLevel) { return nBytes * 10 * std::max(nLevel, 1); }
