#include "keys/AdaptiveDrill.h"

#include "keys/StageLines.h"

CAdaptiveDrill::CAdaptiveDrill(const DrillCorpus& corpus, DrillState state, uint32_t nSeed)
    : m_corpus(corpus), m_state(std::move(state)), m_random(nSeed) {
    // Keys no longer in the corpus are dropped; the start keys are always there.
    std::string kept;
    for (const char key : m_state.introduced) {
        if (corpus.keyOrder.find(key) != std::string::npos) kept += key;
    }
    m_state.introduced = kept;
    for (const char key : corpus.keyOrder.substr(0, kStartKeys)) {
        if (!Drilled(key)) m_state.introduced += key;
    }
}

int CAdaptiveDrill::KeysLeft() const {
    return int(m_corpus.keyOrder.size() - m_state.introduced.size());
}

std::string CAdaptiveDrill::NextLine() {
    m_lineWords.clear();
    IntroduceWhenReady();
    if (m_state.introduced.empty()) return std::string();  // no texts to take keys from
    m_focus = WeakestKey();
    const KeySet known = KeySetOf(m_state.introduced);
    std::vector<const DrillWord*> words;
    for (const DrillWord& word : m_corpus.words) {
        if ((word.set & ~known).none()) words.push_back(&word);
    }
    return words.size() >= kMinWords ? WordLine(words) : GroupLine();
}

void CAdaptiveDrill::IntroduceWhenReady() {
    for (const char key : m_state.introduced) {
        const auto it = m_state.stats.find(key);
        if (it == m_state.stats.end() || !it->second.IsConfident(m_state.nTargetKpm)) return;
    }
    for (const char key : m_corpus.keyOrder) {
        if (!Drilled(key)) {
            m_state.introduced += key;
            return;
        }
    }
}

char CAdaptiveDrill::WeakestKey() const {
    char weakest = 0;
    double dLeast = 0;
    for (const char key : m_state.introduced) {
        const auto it = m_state.stats.find(key);
        const double d = it == m_state.stats.end() ? 0 : it->second.Confidence(m_state.nTargetKpm);
        if (weakest == 0 || d < dLeast) {
            weakest = key;
            dLeast = d;
        }
    }
    return weakest;
}

// Words drawn at random; most items carry the focused key: a word with it when there are
// enough such words, else a group of keys.
std::string CAdaptiveDrill::WordLine(const std::vector<const DrillWord*>& words) {
    std::vector<const DrillWord*> focused;
    for (const DrillWord* pWord : words) {
        if (pWord->set.test(size_t(m_focus))) focused.push_back(pWord);
    }
    std::string line;
    for (int nTries = 0; nTries < 40; ++nTries) {
        const bool bFocus = std::uniform_int_distribution<int>(0, 9)(m_random) < kFocusShare;
        const DrillWord* pWord = !bFocus               ? &Pick(words)
                                 : focused.size() >= 2 ? &Pick(focused)
                                                       : nullptr;
        const std::string item = pWord ? pWord->keys : KeyGroup();
        if (line.size() + item.size() + (line.empty() ? 0 : 1) > size_t(kLineKeys)) continue;
        if (!line.empty()) line += ' ';
        if (pWord) m_lineWords.push_back({int(line.size()), pWord->text});
        line += item;
    }
    return line;
}

const DrillWord& CAdaptiveDrill::Pick(const std::vector<const DrillWord*>& words) {
    return *words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(m_random)];
}

std::string CAdaptiveDrill::KeyGroup() {
    std::string group;
    for (int n = std::uniform_int_distribution<int>(3, 5)(m_random); n > 0; --n)
        group += GroupKey();
    return group;
}

// The focused key every other time, else any introduced key.
char CAdaptiveDrill::GroupKey() {
    if (std::uniform_int_distribution<int>(0, 1)(m_random)) return m_focus;
    const std::string& keys = m_state.introduced;
    return keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(m_random)];
}

std::string CAdaptiveDrill::GroupLine() {
    return ::GroupLine(m_random, [this](char) { return GroupKey(); });
}

void CAdaptiveDrill::OnKeyStroke(const KeyStroke& stroke) {
    const StrikeTime time = m_timer.Time(stroke);
    if (!time.bRight || stroke.expected == ' ') return;
    m_state.stats[stroke.expected].Add(time.nMs > 0 ? double(time.nMs) : 0, time.bMissed);
}
