#pragma once
// The simulator's command line.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct SimOptions {
    std::string layout = "2";       ///< "2", "3f", "39" or "en"
    double dMs = 240;               ///< median time to strike a key
    double dNoise = 0.35;           ///< spread of the times (log-normal sigma)
    double dMiss = 0.03;            ///< chance of a wrong key before the right one
    std::map<char, double> slowMs;  ///< keys struck slower, by their US-QWERTY character
    int nTargetKpm = 0;             ///< 0: the first lesson measures the learner and sets it
    int nKeys = 4000;
    uint32_t nSeed = 1;
    std::string dataDir = "";  ///< where the practice texts are; empty: the shipped ones
};

/// Reads the arguments; nullopt (and a message on stderr) when they make no sense.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv);
