#pragma once
// A finished game's score as the records keep it.
#include <QString>
#include <cstdint>
#include <string>

struct GameScore {
    QString set;  ///< the key of the set played, as the game names it
    int nScore = 0, nLevel = 0, nWords = 0, nSpeed = 0, nAccuracy = 0;
    int64_t nAtMs = 0;      ///< the wall clock when it ended
    std::string strId{};    ///< its record's id, given when it is queued
    int64_t nPlayedMs = 0;  ///< the time played, pauses left out
};
