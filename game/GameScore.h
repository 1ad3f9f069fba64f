#pragma once
// A finished game's score as the records keep it.
#include <QString>
#include <cstdint>
#include <string>

struct GameScore {
    QString set;  ///< GameSetKey of the set played
    int nScore = 0, nLevel = 0, nWords = 0, nSpeed = 0, nAccuracy = 0;
    int64_t nAtMs = 0;    ///< the wall clock when it ended
    std::string strId{};  ///< its record's id, given when it is queued
};

/// The best scores shown at a game's end.
inline constexpr int kBestShown = 10;
