#include "keys/DrillProgress.h"

#include <cmath>

#include "keys/AdaptiveDrill.h"

std::vector<StripKey> ProgressStrip(const CAdaptiveDrill& drill) {
    const DrillState& state = drill.State();
    std::vector<StripKey> strip;
    for (const char key : drill.Corpus().keyOrder) {
        StripKey item{key, KeyProgress::NotYet, key == drill.Focus()};
        if (state.introduced.find(key) != std::string::npos) {
            const auto it = state.stats.find(key);
            const bool bPassing =
                it != state.stats.end() && it->second.IsConfident(state.nTargetKpm);
            item.progress = bPassing ? KeyProgress::Passing : KeyProgress::Learning;
        }
        strip.push_back(item);
    }
    return strip;
}

int KeyKpm(const KeyStat& stat) { return stat.dMs > 0 ? int(std::lround(60000 / stat.dMs)) : 0; }

void CNewKeyBanner::Start(char newKey) {
    m_lessonKey = m_key = newKey;
    m_nSinceMs = -1;
}

bool CNewKeyBanner::Update(char newKey, int64_t nNowMs) {
    const char old = m_key;
    if (newKey != m_lessonKey) {
        m_lessonKey = m_key = newKey;
        m_nSinceMs = nNowMs;
    } else if (m_key && m_nSinceMs < 0) {
        m_nSinceMs = nNowMs;
    } else if (m_key && nNowMs - m_nSinceMs >= kBannerMs) {
        m_key = 0;
    }
    return m_key != old;
}
