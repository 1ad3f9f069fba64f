#pragma once
// The settings and the text catalogue, alive for the whole run (read from "nrgs.cfg").
#include <algorithm>
#include <array>
#include <string>

/// One group of the catalogue: entries 0 to lastIndex are in use (-1: the group is empty).
struct TextGroup {
    static constexpr int kMaxEntries = 50;
    int lastIndex = 0;
    std::array<std::string, kMaxEntries> titles;  ///< code page 949, as shown in the choosers
    std::array<std::string, kMaxEntries> files;   ///< its practice-text file, named in UTF-8

    /// The entries in use, 0 to 50.
    size_t Count() const { return static_cast<size_t>(std::clamp(lastIndex + 1, 0, kMaxEntries)); }
};

extern int g_bSound;   ///< non-zero: the click, error and update sounds are played
extern int g_nRepeat;  ///< sentences in one short practice run
extern TextGroup g_shortKor;
extern TextGroup g_shortEng;
extern TextGroup g_longKor;
extern TextGroup g_longEng;
