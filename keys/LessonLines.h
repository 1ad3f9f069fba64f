#pragma once
// The lines of an adaptive lesson. Each is made of the lesson's items: real words of the keys
// introduced that carry the focus (the texts' words, then common ones where those are few),
// single syllables where words are fewer still, and words of the weak keys now and then; a
// lesson with too few items to vary gets groups of keys instead. The drill decides the keys;
// this draws the lines from them.
#include <QString>
#include <random>
#include <string>
#include <vector>

#include "corpus/DrillCorpus.h"
#include "keys/KeyStat.h"

class CLessonLines {
public:
    CLessonLines(const DrillCorpus& corpus, uint32_t nSeed);

    /// Gathers the items of a lesson on the state's keys introduced, its focus and weak keys.
    void Collect(const DrillState& state);
    /// The next line of the lesson; its key groups draw on the state's keys as they are now.
    std::string Next(const DrillState& state);

    /// A word of the last line: where its keys start, and the word as written.
    struct LineWord {
        int nStart;
        QString text;
    };
    /// The words of the last line (its key groups have none).
    const std::vector<LineWord>& Words() const { return m_words; }

private:
    void AddFillers(const KeySet& known, char focus);
    void CollectWeakItems(const DrillState& state, const KeySet& known);
    const DrillWord& PickItem();
    std::string ItemLine();
    char GroupKey(const DrillState& state);

    const DrillCorpus& m_corpus;
    std::mt19937 m_random;
    std::vector<const DrillWord*> m_items;  ///< the corpus's items the lesson's lines draw ...
    size_t m_nWords = 0;                    ///< ... real words first, then filler syllables
    /// Draws an item (a real word) weighted by the share of the focus in its keys.
    std::discrete_distribution<int> m_pickItem, m_pickWord;
    std::vector<const DrillWord*> m_weakItems;  ///< words of the weak keys, for the mix
    std::vector<LineWord> m_words;
};
