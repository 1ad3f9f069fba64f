#include "keys/LessonLines.h"

#include <algorithm>
#include <iterator>

#include "keys/StageLines.h"

namespace {

// A lesson's lines draw on at least this many items: real words first, the texts' and then
// common ones, and single syllables after them where words are few.
constexpr size_t kMinItems = 8;
// Shares of a line's items: words of the weak keys, and real words where fillers are mixed in.
constexpr double kWeakShare = 0.2, kWordShare = 0.5;

template <typename T>
const T& PickOf(std::mt19937& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}

bool Chance(std::mt19937& random, double dShare) {
    return std::bernoulli_distribution(dShare)(random);
}

}  // namespace

CLessonLines::CLessonLines(const DrillCorpus& corpus, uint32_t nSeed)
    : m_corpus(corpus), m_random(nSeed) {}

// The lesson's items: real words of the introduced keys that carry the focus (the texts'
// words, no names; then common ones where those are few), filled up with syllables where
// words are fewer still; and words of the weak keys, for the mix.
void CLessonLines::Collect(const DrillState& state) {
    m_items.clear();
    const KeySet known = KeySetOf(state.introduced);
    const char focus = state.focus;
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
    if (m_items.size() < kMinItems && focus != 0) AddFillers(known, focus);
    if (m_items.size() < kMinItems / 2) m_items.clear();  // too few to vary: key groups
    m_nWords = std::min(m_nWords, m_items.size());
    std::vector<double> weights;
    for (const DrillWord* pItem : m_items) {
        const auto nFocus = std::count(pItem->keys.begin(), pItem->keys.end(), focus);
        weights.push_back(focus == 0 ? 1.0 : double(nFocus) / double(pItem->keys.size()));
    }
    m_pickItem = {weights.begin(), weights.end()};
    m_pickWord = {weights.begin(), weights.begin() + std::ptrdiff_t(m_nWords)};
    CollectWeakItems(state, known);
}

// Words of the weak keys (other than the focus), for the mix: those that carry the focus
// too where there are a few, so that the mix takes little from the lesson's own key.
void CLessonLines::CollectWeakItems(const DrillState& state, const KeySet& known) {
    m_weakItems.clear();
    KeySet weak;
    for (const char key : state.introduced) {
        if (key != state.focus && IsWeakKey(state, key)) weak.set(size_t(key));
    }
    if (weak.none()) return;
    std::vector<const DrillWord*> withFocus;
    for (const DrillWord& word : m_corpus.words) {
        if (word.bName || (word.set & weak).none() || (word.set & ~known).any()) continue;
        m_weakItems.push_back(&word);
        if (state.focus && word.set.test(size_t(state.focus))) withFocus.push_back(&word);
    }
    if (withFocus.size() >= kMinItems / 2) m_weakItems = std::move(withFocus);
}

// Single syllables that carry the focus, those of the texts (the most frequent first)
// before made-up ones: each a valid, pronounceable syllable, never a run of them.
void CLessonLines::AddFillers(const KeySet& known, char focus) {
    for (const DrillWord& syllable : m_corpus.syllables) {
        if (m_items.size() >= kMinItems) return;
        if ((syllable.set & ~known).any() || !syllable.set.test(size_t(focus))) continue;
        const bool bHave = std::any_of(m_items.begin(), m_items.end(), [&](const DrillWord* pItem) {
            return pItem->keys == syllable.keys;
        });
        if (!bHave) m_items.push_back(&syllable);
    }
}

std::string CLessonLines::Next(const DrillState& state) {
    m_words.clear();
    if (!m_items.empty()) return ItemLine();
    return GroupLine(m_random, [&](char) { return GroupKey(state); });
}

// A weak key's word now and then; real words more often than fillers; among them, words
// with more of the focus in them more often, so that a lesson strikes its key often.
const DrillWord& CLessonLines::PickItem() {
    if (!m_weakItems.empty() && Chance(m_random, kWeakShare)) return *PickOf(m_random, m_weakItems);
    const bool bWords = m_nWords > 0 && m_nWords < m_items.size() && Chance(m_random, kWordShare);
    return *m_items[size_t((bWords ? m_pickWord : m_pickItem)(m_random))];
}

// Items drawn at random, never the same twice in a row, as many as fit the line.
std::string CLessonLines::ItemLine() {
    std::string line;
    const DrillWord* pLast = nullptr;
    for (int nTries = 0; nTries < 40; ++nTries) {
        const DrillWord& item = PickItem();
        if (&item == pLast && m_items.size() > 1) continue;
        if (line.size() + item.keys.size() + (line.empty() ? 0 : 1) > size_t(kLineKeys)) continue;
        if (!line.empty()) line += ' ';
        m_words.push_back({int(line.size()), item.text});
        line += item.keys;
        pLast = &item;
    }
    return line;
}

// The focused key every other time, a weak key now and then, else any introduced key.
char CLessonLines::GroupKey(const DrillState& state) {
    if (state.focus != 0 && Chance(m_random, 0.5)) return state.focus;
    std::string keys = state.introduced;
    if (Chance(m_random, kWeakShare)) {
        std::string weak;
        std::copy_if(keys.begin(), keys.end(), std::back_inserter(weak),
                     [&](char key) { return IsWeakKey(state, key); });
        if (!weak.empty()) keys = weak;
    }
    return keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(m_random)];
}
