/*
 * Turns a choice of set and language into the name the learner reads and the key the records keep,
 * and gives plain word lists equal weights. SetName builds on SourceName, while SetKey uses its
 * own fixed strings, so a name can be reworded without touching stored keys.
 */
#include "words/WordChoice.h"

#include <array>

#include "corpus/WordSets.h"

namespace {

// The records' keys of the sets.
constexpr std::array<const char*, kWordSources> kKeys = {
    "frequent", "short", "long", "known-keys", "weak-words", "weak-jamo",
};

}  // namespace

QString SourceName(EWordSource source) {
    switch (source) {
        case EWordSource::Frequent:
            return WordSetName(EWordSet::Frequent);
        case EWordSource::Short:
            return WordSetName(EWordSet::Short);
        case EWordSource::Long:
            return WordSetName(EWordSet::Long);
        case EWordSource::KnownKeys:
            return WordSetName(EWordSet::KnownKeys);
        case EWordSource::WeakWords:
            return QString::fromUtf8("내가 틀린 낱말");
        case EWordSource::WeakJamo:
            return QString::fromUtf8("약한 자모 낱말");
    }
    // Reached only by a value outside the enum, as every source returns above.
    return {};
}

QString SetName(const WordSetChoice& choice) {
    return WithLanguage(SourceName(choice.source), choice.bKorean);
}

std::string SetKey(const WordSetChoice& choice) {
    // The source's number is the index into kKeys, so both must keep the same order: WeakJamo in
    // English is entry 5, "en/weak-jamo".
    return std::string(choice.bKorean ? "ko/" : "en/") + kKeys[static_cast<size_t>(choice.source)];
}

std::vector<WeightedWord> Unweighted(const std::vector<QString>& words) {
    std::vector<WeightedWord> weighted;
    weighted.reserve(words.size());
    for (const QString& word : words) weighted.push_back({word, 1});
    return weighted;
}
