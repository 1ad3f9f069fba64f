#include "keys/AdaptiveDrill.h"

#include <algorithm>
#include <cmath>

#include "engine/Figures.h"
#include "keys/StageLines.h"

namespace {

// A lesson's lines draw on at least this many items; fewer real words are filled up.
constexpr size_t kMinItems = 8;
constexpr size_t kMaxFillers = 24;
// The first lesson sets the target this much above the speed it measured.
constexpr double kPlacementLead = 1.1;

bool IsVowelLetter(char key) {
    return std::string_view("aeiou").find(key) != std::string_view::npos;
}

template <typename T>
const T& PickOf(std::mt19937& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}

}  // namespace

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

int CAdaptiveDrill::KeysPassing() const {
    return int(std::count_if(m_state.introduced.begin(), m_state.introduced.end(), [&](char key) {
        const auto it = m_state.stats.find(key);
        return it != m_state.stats.end() && it->second.IsConfident(m_state.nTargetKpm);
    }));
}

std::string CAdaptiveDrill::NextLine() {
    m_lineWords.clear();
    if (m_state.introduced.empty()) return std::string();  // no texts to take keys from
    if (LessonDone()) StartLesson();
    const std::string line = m_items.empty() ? GroupLine() : ItemLine();
    m_nLessonLeft -= int(line.size());
    return line;
}

// A lesson runs its hundred keys, or ends after half of them once its focus passes and
// every key has passed once: a learner who gets a key at once is not held on it.
bool CAdaptiveDrill::LessonDone() const {
    if (m_nLessonLeft <= 0) return true;
    if (m_focus == 0 || m_nLessonLeft > kLessonKeys / 2) return false;
    return std::all_of(m_state.introduced.begin(), m_state.introduced.end(), [&](char key) {
        const auto it = m_state.stats.find(key);
        return it != m_state.stats.end() && it->second.bPassed &&
               (key != m_focus || it->second.IsConfident(m_state.nTargetKpm));
    });
}

// A lesson begins: the first one is on the start keys alone, with no focus, and measures
// the learner; the others may bring a new key, and work on the weakest key.
void CAdaptiveDrill::StartLesson() {
    m_nLessonLeft = kLessonKeys;
    m_newKey = 0;
    if (!m_state.bPlaced && !m_state.stats.empty()) PlaceTarget();
    for (const char key : m_state.introduced) {
        KeyStat& stat = m_state.stats[key];
        stat.bPassed = stat.bPassed || stat.IsConfident(m_state.nTargetKpm);
    }
    if (m_state.bPlaced && IntroduceWhenReady()) m_newKey = m_state.introduced.back();
    m_focus = m_state.bPlaced ? WeakestKey() : 0;
    CollectItems();
}

// The target is set a little above the speed the first lesson measured, within the
// default: a learner who types fast is not held on the home row.
void CAdaptiveDrill::PlaceTarget() {
    double dMs = 0;
    int nKeys = 0;
    for (const auto& [key, stat] : m_state.stats) {
        if (stat.dMs > 0) {
            dMs += stat.dMs;
            ++nKeys;
        }
    }
    if (nKeys == 0) return;
    const double dKpm = RatePerMinute(nKeys, dMs) * kPlacementLead;
    const int nKpm = int(std::lround(dKpm / 10)) * 10;
    m_state.nTargetKpm = std::clamp(nKpm, kMinTargetKpm, kDefaultTargetKpm);
    m_state.bPlaced = true;
}

bool CAdaptiveDrill::IntroduceWhenReady() {
    for (const char key : m_state.introduced) {
        if (!m_state.stats[key].bPassed) return false;
    }
    for (const char key : m_corpus.keyOrder) {
        if (!Drilled(key)) {
            m_state.introduced += key;
            return true;
        }
    }
    return false;
}

// The least confident key of those that do not pass now, the newest on a tie; the least
// confident of all when every key passes.
char CAdaptiveDrill::WeakestKey() const {
    char weakest = 0;
    double dLeast = 0;
    bool bWeakestPasses = true;
    for (const char key : m_state.introduced) {
        const auto it = m_state.stats.find(key);
        const KeyStat stat = it == m_state.stats.end() ? KeyStat{} : it->second;
        const bool bPasses = stat.IsConfident(m_state.nTargetKpm);
        const double d = stat.Confidence(m_state.nTargetKpm);
        const bool bWeaker = weakest == 0 || (bWeakestPasses && !bPasses) ||
                             (bWeakestPasses == bPasses && d <= dLeast);
        if (bWeaker) {
            weakest = key;
            dLeast = d;
            bWeakestPasses = bPasses;
        }
    }
    return weakest;
}

// The lesson's items: real words of the introduced keys that carry the focus, filled up
// with syllables (or English letter groups) where such words are few.
void CAdaptiveDrill::CollectItems() {
    m_items.clear();
    const KeySet known = KeySetOf(m_state.introduced);
    for (const DrillWord& word : m_corpus.words) {
        const bool bCarries = m_focus == 0 || word.set.test(size_t(m_focus));
        if (bCarries && (word.set & ~known).none()) m_items.push_back(word);
    }
    if (m_items.size() < kMinItems && m_focus != 0) AddFillers(known);
    if (m_items.size() < kMinItems / 2) m_items.clear();  // too few to vary: key groups
}

void CAdaptiveDrill::AddFillers(const KeySet& known) {
    std::vector<const DrillWord*> carrying, others;
    for (const DrillWord& syllable : m_corpus.syllables) {
        if ((syllable.set & ~known).any()) continue;
        if (syllable.set.test(size_t(m_focus)))
            carrying.push_back(&syllable);
        else if (syllable.bInTexts)
            others.push_back(&syllable);
    }
    if (!m_corpus.syllables.empty()) {
        // Two syllables a filler, one of them carrying the focus, in either order.
        for (size_t i = 0; i < kMaxFillers && !carrying.empty(); ++i) {
            DrillWord filler = *carrying[i % carrying.size()];
            if (!others.empty()) {
                const DrillWord& other = *PickOf(m_random, others);
                const bool bFirst = std::uniform_int_distribution<int>(0, 1)(m_random);
                filler.keys = bFirst ? filler.keys + other.keys : other.keys + filler.keys;
                filler.text = bFirst ? filler.text + other.text : other.text + filler.text;
                filler.set |= other.set;
            }
            m_items.push_back(filler);
        }
        return;
    }
    // English: three letters, the focus among them, consonants and vowels in turn.
    std::vector<char> vowels, consonants;
    for (const char key : m_state.introduced) {
        if (std::isalpha(static_cast<unsigned char>(key)))
            (IsVowelLetter(key) ? vowels : consonants).push_back(key);
    }
    if (vowels.empty() || consonants.empty()) return;
    for (size_t i = 0; i < kMaxFillers; ++i) {
        std::string keys =
            IsVowelLetter(m_focus)
                ? std::string{PickOf(m_random, consonants), m_focus, PickOf(m_random, consonants)}
            : i % 2 ? std::string{m_focus, PickOf(m_random, vowels), PickOf(m_random, consonants)}
                    : std::string{PickOf(m_random, consonants), PickOf(m_random, vowels), m_focus};
        m_items.push_back({keys, KeySetOf(keys), QString::fromStdString(keys), false, 0});
    }
}

// Items drawn at random, never the same twice in a row, as many as fit the line.
std::string CAdaptiveDrill::ItemLine() {
    std::string line;
    const DrillWord* pLast = nullptr;
    for (int nTries = 0; nTries < 40; ++nTries) {
        const DrillWord& item = PickOf(m_random, m_items);
        if (&item == pLast && m_items.size() > 1) continue;
        if (line.size() + item.keys.size() + (line.empty() ? 0 : 1) > size_t(kLineKeys)) continue;
        if (!line.empty()) line += ' ';
        m_lineWords.push_back({int(line.size()), item.text});
        line += item.keys;
        pLast = &item;
    }
    return line;
}

// The focused key every other time, else any introduced key.
char CAdaptiveDrill::GroupKey() {
    const std::string& keys = m_state.introduced;
    if (m_focus != 0 && std::uniform_int_distribution<int>(0, 1)(m_random)) return m_focus;
    return keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(m_random)];
}

std::string CAdaptiveDrill::GroupLine() {
    return ::GroupLine(m_random, [this](char) { return GroupKey(); });
}

void CAdaptiveDrill::OnKeyStroke(const KeyStroke& stroke) {
    const StrikeTime time = m_timer.Time(stroke);
    if (!time.bRight || stroke.expected == ' ') return;
    KeyStat& stat = m_state.stats[stroke.expected];
    stat.Add(time.nMs > 0 ? double(time.nMs) : 0, time.bMissed);
    stat.bPassed = stat.bPassed || (m_state.bPlaced && stat.IsConfident(m_state.nTargetKpm));
}
