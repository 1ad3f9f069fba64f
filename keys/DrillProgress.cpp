/*
 * Works out what is shown of a learner's progress from the drill's state and the caller's clock.
 * ProgressStrip cuts a window out of the corpus's key order and grades each key in it, while
 * CNewKeyBanner needs Start at the beginning of a run and Update with the time from then on.
 */
#include "keys/DrillProgress.h"

#include <algorithm>

#include "engine/Figures.h"
#include "keys/AdaptiveDrill.h"

namespace {

/// Keys not yet introduced the strip shows past the last one introduced.
constexpr int kKeysAhead = 6;

}  // namespace

std::vector<StripKey> ProgressStrip(const CAdaptiveDrill& drill, int nMax) {
    const DrillState& state = drill.State();
    const std::string& order = drill.Corpus().keyOrder;
    int nLast = -1;
    for (int i = 0; i < int(order.size()); ++i) {
        if (state.introduced.find(order[size_t(i)]) != std::string::npos) nLast = i;
    }
    // The window ends kKeysAhead keys past the last introduced one, kept inside the order: with
    // nLast 30, nMax 32 and 40 keys, 30 + 6 + 1 - 32 = 5, so keys 5 to 36 show.
    const int nFirst =
        std::clamp(nLast + kKeysAhead + 1 - nMax, 0, std::max(0, int(order.size()) - nMax));
    std::vector<StripKey> strip;
    for (const char key : order.substr(size_t(nFirst), size_t(nMax))) {
        StripKey item{key, KeyProgress::NotYet, key == drill.Focus(), 0};
        if (state.introduced.find(key) != std::string::npos) {
            // Passing is asked first, so it wins over weak.
            item.progress = drill.Passes(key)   ? KeyProgress::Passing
                            : drill.IsWeak(key) ? KeyProgress::Weak
                                                : KeyProgress::Learning;
            if (const KeyStat* pStat = StatOf(state, key))
                item.dNearTarget = std::min(1.0, KeyKpm(*pStat) / drill.KeyTargetKpm(key));
        }
        strip.push_back(item);
    }
    return strip;
}

int KeyKpm(const KeyStat& stat) { return PerMinute(1, stat.dMs); }

void CNewKeyBanner::Start(char newKey) {
    m_lessonKey = m_key = newKey;
    m_nSinceMs = -1;
}

bool CNewKeyBanner::Update(char newKey, int64_t nNowMs) {
    const char old = m_key;
    // Compared with the lesson's key, not the one shown: once the banner has run out m_key is 0,
    // and the same lesson must not announce its key again.
    if (newKey != m_lessonKey) {
        m_lessonKey = m_key = newKey;
        m_nSinceMs = nNowMs;
    } else if (m_key && m_nSinceMs < 0) {
        // Start left the clock unset, so the banner's time runs from the first update.
        m_nSinceMs = nNowMs;
    } else if (m_key && nNowMs - m_nSinceMs >= kBannerMs) {
        m_key = 0;
    }
    return m_key != old;
}
