#include "words/WordChoice.h"

#include <array>

namespace {

struct SourceNames {
    const char* name;
    const char* key;
};

constexpr std::array<SourceNames, kWordSources> kNames = {{
    {"자주 쓰는 낱말", "frequent"},
    {"짧은 낱말", "short"},
    {"긴 낱말", "long"},
    {"아는 글쇠 낱말", "known-keys"},
    {"내가 틀린 낱말", "weak-words"},
    {"약한 자모 낱말", "weak-jamo"},
}};

const SourceNames& NamesOf(EWordSource source) { return kNames[static_cast<size_t>(source)]; }

}  // namespace

QString SourceName(EWordSource source) { return QString::fromUtf8(NamesOf(source).name); }

QString SetName(const WordSetChoice& choice) {
    return SourceName(choice.source) + QString::fromUtf8(choice.bKorean ? " (한글)" : " (English)");
}

std::string SetKey(const WordSetChoice& choice) {
    return std::string(choice.bKorean ? "ko/" : "en/") + NamesOf(choice.source).key;
}

std::vector<WeightedWord> Unweighted(const std::vector<QString>& words) {
    std::vector<WeightedWord> weighted;
    weighted.reserve(words.size());
    for (const QString& word : words) weighted.push_back({word, 1});
    return weighted;
}
