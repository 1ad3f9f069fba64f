#pragma once
// One group of the catalogue of practice texts, as "nrgs.cfg" lists it.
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
