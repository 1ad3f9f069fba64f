/*
 * Picks the words of one set out of a drill corpus and names the sets for display. WordsOfSet
 * tests each corpus word with InSet, orders those that pass by their count, and copies out the
 * texts of the first nMax. The sort moves pointers into the corpus, so the corpus itself stays as
 * it was.
 */
#include "corpus/WordSets.h"

#include <algorithm>

namespace {

bool InSet(const DrillWord& word, EWordSet set, const KeySet& known) {
    switch (set) {
        case EWordSet::Frequent:
            return true;
        case EWordSet::Short:
            // The limits leave a gap: a word of 5 keys is short, one of 7 is long, and one of 6 is
            // in neither set.
            return int(word.keys.size()) <= kShortWordKeys;
        case EWordSet::Long:
            return int(word.keys.size()) >= kLongWordKeys;
        case EWordSet::KnownKeys:
            // One key outside the known ones shuts a word out: with a, s and d known, a word on a
            // and s passes, one on a and f does not.
            return (word.set & ~known).none();
    }
    return false;
}

}  // namespace

QString WordSetName(EWordSet set) {
    switch (set) {
        case EWordSet::Frequent:
            return QString::fromUtf8("자주 쓰는 낱말");
        case EWordSet::Short:
            return QString::fromUtf8("짧은 낱말");
        case EWordSet::Long:
            return QString::fromUtf8("긴 낱말");
        case EWordSet::KnownKeys:
            return QString::fromUtf8("아는 글쇠 낱말");
    }
    return {};
}

QString WithLanguage(const QString& name, bool bKorean) {
    return name + QString::fromUtf8(bKorean ? " (한글)" : " (English)");
}

std::vector<QString> WordsOfSet(const DrillCorpus& corpus, EWordSet set,
                                const std::string& introduced, size_t nMax) {
    const KeySet known = KeySetOf(introduced);
    std::vector<const DrillWord*> chosen;
    for (const DrillWord& word : corpus.words) {
        if (InSet(word, set, known)) chosen.push_back(&word);
    }
    // Stable, so that words as frequent as each other keep the texts' order.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const DrillWord* a, const DrillWord* b) { return a->nCount > b->nCount; });
    std::vector<QString> words;
    for (size_t i = 0; i < chosen.size() && i < nMax; ++i) words.push_back(chosen[i]->text);
    return words;
}
