#include "keys/StageLines.h"

CStageLines::CStageLines(std::string keys, uint32_t nSeed)
    : m_strKeys(std::move(keys)), m_random(nSeed) {}

std::string CStageLines::NextLine() {
    if (m_strKeys.empty()) return std::string();
    return GroupLine(m_random, [this](char prev) { return RandomKey(prev); });
}

// A key drawn at random, seldom the one just before it, so that the fingers move.
char CStageLines::RandomKey(char avoid) {
    std::uniform_int_distribution<size_t> any(0, m_strKeys.size() - 1);
    char key = m_strKeys[any(m_random)];
    if (key == avoid && m_strKeys.size() > 1) key = m_strKeys[any(m_random)];
    return key;
}
