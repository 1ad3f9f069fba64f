#pragma once
// The simulator's command line.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct SimOptions {
    std::string layout = "2";       ///< "2", "3f", "39" or "en"
    double dMs = 240;               ///< median time to strike a home-row key (in the end)
    double dNoise = 0.35;           ///< spread of the times (log-normal sigma)
    double dMiss = 0.03;            ///< chance of a wrong key before a home-row key
    std::map<char, double> slowMs;  ///< keys struck slower, by their US-QWERTY character
    int nTargetKpm = 0;             ///< 0: the first lesson measures the learner and sets it
    int nKeys = 4000;
    uint32_t nSeed = 1;
    std::string dataDir = "";  ///< where the practice texts are; empty: the shipped ones
    /// A real learner: far keys, Shift and the digit row slower, new keys slow at first, each
    /// key a little easier or harder for this learner, hands alternating faster. A plain one
    /// strikes every key alike, as the simulator's first learner did.
    bool bPlain = false;
    double dReach = 1;      ///< how much far keys cost a real learner: 0 none, 2 twice the usual
    double dStartMs = 0;    ///< an improving learner starts this slow (on home-row keys); 0: steady
    int nLearnKeys = 2000;  ///< ... and has come half the way to dMs after this many keys
    int nDayMin = 0, nDayMax = 0;  ///< keys a day, drawn between these; 0: one sitting
    bool bShowLessons = false;     ///< prints each line's focus, target and words
    std::string savePath;          ///< where to write the drill's state at the end, as its file
};

/// Reads the arguments; nullopt (and a message on stderr) when they make no sense.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv);
