#include "keys/AdaptiveDrill.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "keys/KeyReach.h"
#include "keys/StageLines.h"

namespace {

// A lesson's lines draw on at least this many items: real words first, the texts' and then
// common ones, and single syllables after them where words are few.
constexpr size_t kMinItems = 8;
// Shares of a line's items: words of the weak keys, and real words where fillers are mixed in.
constexpr double kWeakShare = 0.2, kWordShare = 0.5;
// The target is this share of the learner's speed on their keys: a key passes when it is
// nearly as fluent as the others, not only on a lucky run.
constexpr double kTargetShare = 0.85;
// A lesson moves the target by at most this share, in steps of kTargetRound keys a minute.
constexpr double kMaxRevision = 0.1;
constexpr int kTargetRound = 5;

template <typename T>
const T& PickOf(std::mt19937& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}

bool Chance(std::mt19937& random, double dShare) {
    return std::bernoulli_distribution(dShare)(random);
}

}  // namespace

CAdaptiveDrill::CAdaptiveDrill(const DrillCorpus& corpus, DrillState state, uint32_t nSeed)
    : m_corpus(corpus),
      m_state(std::move(state)),
      m_random(nSeed),
      m_nPreviousTargetKpm(m_state.nTargetKpm) {
    // Keys no longer in the corpus are dropped; the start keys are always there.
    std::string kept;
    for (const char key : m_state.introduced) {
        if (corpus.keyOrder.find(key) != std::string::npos) kept += key;
    }
    m_state.introduced = kept;
    for (const char key : corpus.keyOrder.substr(0, kStartKeys)) {
        if (!Drilled(key)) m_state.introduced += key;
    }
    m_dReachScale = FitReachScale(m_state);
    // A lesson left under way goes on, unless its focus is gone.
    const bool bGoesOn =
        m_state.nLessonLeft > 0 && (m_state.focus ? Drilled(m_state.focus) : !m_state.bPlaced);
    if (bGoesOn) {
        CollectItems();
    } else {
        m_state.nLessonLeft = 0;
    }
}

int CAdaptiveDrill::KeysLeft() const {
    return int(m_corpus.keyOrder.size() - m_state.introduced.size());
}

int CAdaptiveDrill::KeysPassing() const {
    return int(std::count_if(m_state.introduced.begin(), m_state.introduced.end(),
                             [&](char key) { return Passes(key); }));
}

const KeyStat* CAdaptiveDrill::StatOf(char key) const {
    const auto it = m_state.stats.find(key);
    return it == m_state.stats.end() ? nullptr : &it->second;
}

double CAdaptiveDrill::KeyTargetKpm(char key) const {
    return m_state.nTargetKpm / LearnerReach(key, m_dReachScale);
}

bool CAdaptiveDrill::Passes(char key) const {
    const KeyStat* pStat = StatOf(key);
    return pStat && pStat->IsConfident(KeyTargetKpm(key));
}

bool CAdaptiveDrill::IsWeak(char key) const {
    const KeyStat* pStat = StatOf(key);
    return pStat && pStat->bWeak;
}

void CAdaptiveDrill::SetTargetKpm(int nKpm) {
    m_nPreviousTargetKpm = m_state.nTargetKpm = nKpm;
    m_state.bPlaced = true;
    m_state.bManualTarget = true;
}

void CAdaptiveDrill::SetAutomaticTarget() {
    m_state.bManualTarget = false;
    m_nPreviousTargetKpm = m_state.nTargetKpm;
    ReviseTarget(false);
}

std::string CAdaptiveDrill::NextLine() {
    m_lineWords.clear();
    if (m_state.introduced.empty()) return std::string();  // no texts to take keys from
    if (LessonDone()) StartLesson();
    const std::string line = m_items.empty() ? GroupLine() : ItemLine();
    m_state.nLessonLeft = std::max(0, m_state.nLessonLeft - int(line.size()));
    return line;
}

// A lesson runs its hundred keys, or ends after half of them once its focus passes and
// every key that is not weak has passed once: a learner who gets a key at once is not held
// on it.
bool CAdaptiveDrill::LessonDone() const {
    if (m_state.nLessonLeft <= 0) return true;
    if (m_state.focus == 0 || m_state.nLessonLeft > kLessonKeys / 2) return false;
    if (!Passes(m_state.focus)) return false;
    return std::all_of(m_state.introduced.begin(), m_state.introduced.end(), [&](char key) {
        const KeyStat* pStat = StatOf(key);
        return pStat && (pStat->bPassed || pStat->bWeak);
    });
}

// A lesson begins: the first one is on the start keys alone, with no focus, and measures
// the learner; the others revise the target, may bring a new key or a weak key back, and
// work on the weakest key.
void CAdaptiveDrill::StartLesson() {
    CloseLesson();
    m_state.nLessonLeft = kLessonKeys;
    ++m_state.nLessons;
    m_newKey = 0;
    m_bFocusPassed = false;
    m_dReachScale = FitReachScale(m_state);
    m_nPreviousTargetKpm = m_state.nTargetKpm;
    if (!m_state.bManualTarget && !m_state.stats.empty()) ReviseTarget(m_state.bPlaced);
    for (const char key : m_state.introduced) {
        if (!Passes(key)) continue;
        KeyStat& stat = m_state.stats[key];
        stat.bPassed = true;
        stat.bWeak = false;
    }
    if (!m_state.bPlaced) {
        m_state.focus = 0;
    } else if (const char weak = ReturningWeakKey()) {
        m_state.focus = weak;  // its lessons bring no new key
    } else {
        if (IntroduceWhenReady()) m_newKey = m_state.introduced.back();
        m_state.focus = WeakestKey();
    }
    CollectItems();
}

// The lesson that ended counts for its focus: a key that did not pass in kWeakLessons
// such lessons in a row steps aside; a weak key back as the focus has one lesson.
void CAdaptiveDrill::CloseLesson() {
    const char focus = m_state.focus;
    if (focus == 0 || !Drilled(focus)) return;
    KeyStat& stat = m_state.stats[focus];
    if (m_bFocusPassed || Passes(focus)) {
        stat.nFocusLessons = 0;
    } else if (stat.bWeak) {
        stat.nAsideAt = m_state.nLessons;  // back for one lesson, and aside again
    } else if (++stat.nFocusLessons >= kWeakLessons) {
        stat.bWeak = true;
        stat.nFocusLessons = 0;
        stat.nAsideAt = m_state.nLessons;
    }
}

// The first time, the target is placed from the start keys; after that it follows the
// learner's speed on the keys they have passed, a step at a time (bStep). A learner who
// types fast is not held on the home row, nor is one who types slowly asked for what they
// cannot do.
void CAdaptiveDrill::ReviseTarget(bool bStep) {
    const auto level = LearnerLevel(m_state, m_dReachScale);
    if (!level) return;
    double dKpm = *level * kTargetShare;
    if (bStep) {
        dKpm = std::clamp(dKpm, m_state.nTargetKpm * (1 - kMaxRevision),
                          m_state.nTargetKpm * (1 + kMaxRevision));
    }
    const int nKpm = int(std::lround(dKpm / kTargetRound)) * kTargetRound;
    m_state.nTargetKpm = std::clamp(nKpm, kMinTargetKpm, kMaxTargetKpm);
    m_state.bPlaced = true;
}

bool CAdaptiveDrill::IntroduceWhenReady() {
    for (const char key : m_state.introduced) {
        const KeyStat& stat = m_state.stats[key];
        if (!stat.bPassed && !stat.bWeak) return false;
    }
    for (const char key : m_corpus.keyOrder) {
        if (!Drilled(key)) {
            m_state.introduced += key;
            return true;
        }
    }
    return false;
}

// The weak key that has rested longest, once it has rested kWeakRestLessons; 0 for none.
char CAdaptiveDrill::ReturningWeakKey() const {
    char returning = 0;
    int nSince = kWeakRestLessons - 1;
    for (const char key : m_state.introduced) {
        const KeyStat* pStat = StatOf(key);
        if (!pStat || !pStat->bWeak) continue;
        const int nRested = m_state.nLessons - pStat->nAsideAt;
        if (nRested > nSince) {
            returning = key;
            nSince = nRested;
        }
    }
    return returning;
}

// Of the keys that are not weak, a key that has not passed once since it came (it holds the
// next key back), else the least confident of those that do not pass now, the newest on a
// tie; the least confident of all when every key passes.
char CAdaptiveDrill::WeakestKey() const {
    const bool bAllWeak = std::all_of(m_state.introduced.begin(), m_state.introduced.end(),
                                      [&](char key) { return IsWeak(key); });
    char weakest = 0;
    int nRankOfWeakest = 0;
    double dLeast = 0;
    for (const char key : m_state.introduced) {
        if (IsWeak(key) && !bAllWeak) continue;
        const KeyStat* pStat = StatOf(key);
        // 2: not passed once, 1: does not pass now, 0: passes.
        const int nRank = !pStat || !pStat->bPassed ? 2 : Passes(key) ? 0 : 1;
        const double d = pStat ? pStat->Confidence(KeyTargetKpm(key)) : 0;
        if (weakest == 0 || nRank > nRankOfWeakest || (nRank == nRankOfWeakest && d <= dLeast)) {
            weakest = key;
            nRankOfWeakest = nRank;
            dLeast = d;
        }
    }
    return weakest;
}

// The lesson's items: real words of the introduced keys that carry the focus (the texts'
// words, no names; then common ones where those are few), filled up with syllables where
// words are fewer still; and words of the weak keys, for the mix.
void CAdaptiveDrill::CollectItems() {
    m_items.clear();
    const KeySet known = KeySetOf(m_state.introduced);
    const char focus = m_state.focus;
    const auto fits = [&](const DrillWord& word, char key) {
        return !word.bName && (key == 0 || word.set.test(size_t(key))) &&
               (word.set & ~known).none();
    };
    for (const DrillWord& word : m_corpus.words) {
        if (fits(word, focus)) m_items.push_back(&word);
    }
    const bool bFewWords = m_items.size() < kMinItems && focus != 0;
    for (const DrillWord& word : m_corpus.commonWords) {
        if (bFewWords && fits(word, focus)) m_items.push_back(&word);
    }
    m_nWords = m_items.size();
    if (m_items.size() < kMinItems && focus != 0) AddFillers(known);
    if (m_items.size() < kMinItems / 2) m_items.clear();  // too few to vary: key groups
    m_nWords = std::min(m_nWords, m_items.size());
    std::vector<double> weights;
    for (const DrillWord* pItem : m_items) {
        const auto nFocus = std::count(pItem->keys.begin(), pItem->keys.end(), focus);
        weights.push_back(focus == 0 ? 1.0 : double(nFocus) / double(pItem->keys.size()));
    }
    m_pickItem = {weights.begin(), weights.end()};
    m_pickWord = {weights.begin(), weights.begin() + std::ptrdiff_t(m_nWords)};
    CollectWeakItems(known);
}

// Words of the weak keys (other than the focus), for the mix: those that carry the focus
// too where there are a few, so that the mix takes little from the lesson's own key.
void CAdaptiveDrill::CollectWeakItems(const KeySet& known) {
    m_weakItems.clear();
    KeySet weak;
    for (const char key : m_state.introduced) {
        if (key != m_state.focus && IsWeak(key)) weak.set(size_t(key));
    }
    if (weak.none()) return;
    std::vector<const DrillWord*> withFocus;
    for (const DrillWord& word : m_corpus.words) {
        if (word.bName || (word.set & weak).none() || (word.set & ~known).any()) continue;
        m_weakItems.push_back(&word);
        if (m_state.focus && word.set.test(size_t(m_state.focus))) withFocus.push_back(&word);
    }
    if (withFocus.size() >= kMinItems / 2) m_weakItems = std::move(withFocus);
}

// Single syllables that carry the focus, those of the texts (the most frequent first)
// before made-up ones: each a valid, pronounceable syllable, never a run of them.
void CAdaptiveDrill::AddFillers(const KeySet& known) {
    for (const DrillWord& syllable : m_corpus.syllables) {
        if (m_items.size() >= kMinItems) return;
        if ((syllable.set & ~known).any() || !syllable.set.test(size_t(m_state.focus))) continue;
        const bool bHave = std::any_of(m_items.begin(), m_items.end(), [&](const DrillWord* pItem) {
            return pItem->keys == syllable.keys;
        });
        if (!bHave) m_items.push_back(&syllable);
    }
}

// A weak key's word now and then; real words more often than fillers; among them, words
// with more of the focus in them more often, so that a lesson strikes its key often.
const DrillWord& CAdaptiveDrill::PickItem() {
    if (!m_weakItems.empty() && Chance(m_random, kWeakShare)) return *PickOf(m_random, m_weakItems);
    const bool bWords = m_nWords > 0 && m_nWords < m_items.size() && Chance(m_random, kWordShare);
    return *m_items[size_t((bWords ? m_pickWord : m_pickItem)(m_random))];
}

// Items drawn at random, never the same twice in a row, as many as fit the line.
std::string CAdaptiveDrill::ItemLine() {
    std::string line;
    const DrillWord* pLast = nullptr;
    for (int nTries = 0; nTries < 40; ++nTries) {
        const DrillWord& item = PickItem();
        if (&item == pLast && m_items.size() > 1) continue;
        if (line.size() + item.keys.size() + (line.empty() ? 0 : 1) > size_t(kLineKeys)) continue;
        if (!line.empty()) line += ' ';
        m_lineWords.push_back({int(line.size()), item.text});
        line += item.keys;
        pLast = &item;
    }
    return line;
}

// The focused key every other time, a weak key now and then, else any introduced key.
char CAdaptiveDrill::GroupKey() {
    if (m_state.focus != 0 && Chance(m_random, 0.5)) return m_state.focus;
    std::string keys = m_state.introduced;
    if (Chance(m_random, kWeakShare)) {
        std::string weak;
        std::copy_if(keys.begin(), keys.end(), std::back_inserter(weak),
                     [&](char key) { return IsWeak(key); });
        if (!weak.empty()) keys = weak;
    }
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
    if (!m_state.bPlaced || !Passes(stroke.expected)) return;
    stat.bPassed = true;
    stat.bWeak = false;
    if (stroke.expected == m_state.focus) m_bFocusPassed = true;
}
