#pragma once
// Drill lines of a classic stage: its keys in random groups of three to five.
#include <random>
#include <string>

#include "keys/KeyRun.h"

class CStageLines : public IKeyLines {
public:
    CStageLines(std::string keys, uint32_t nSeed);
    std::string NextLine() override;

private:
    char RandomKey(char avoid);

    std::string m_strKeys;
    std::mt19937 m_random;
};

/// Lines of words and key groups share this: groups of three to five keys from pick,
/// separated by spaces, as many as fit a line.
template <typename Pick>
std::string GroupLine(std::mt19937& random, Pick pick) {
    std::string line;
    while (true) {
        const int nGroup = std::uniform_int_distribution<int>(3, 5)(random);
        if (int(line.size()) + nGroup + (line.empty() ? 0 : 1) > kLineKeys) return line;
        if (!line.empty()) line += ' ';
        for (int i = 0; i < nGroup; ++i) line += pick(line.empty() ? '\0' : line.back());
    }
}
