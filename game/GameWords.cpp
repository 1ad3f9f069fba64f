#include "game/GameWords.h"

#include <algorithm>

#include "corpus/WordSets.h"
#include "game/GameRules.h"
#include "game/GameSession.h"

namespace {

// The most words a game draws from: the most frequent of its set.
constexpr size_t kMostWords = 400;

struct SetInfo {
    const char* key;
    const char* name;
    EWordSet words;
};

const SetInfo kSets[kGameSetCount] = {
    {"ko-short", "한글 짧은 낱말", EWordSet::Short},
    {"ko-long", "한글 긴 낱말", EWordSet::Long},
    {"ko-known", "한글 익힌 자리 낱말", EWordSet::KnownKeys},
    {"en-short", "영문 짧은 낱말", EWordSet::Short},
    {"en-long", "영문 긴 낱말", EWordSet::Long},
    {"en-known", "영문 익힌 자리 낱말", EWordSet::KnownKeys},
    {"own", "내 글의 낱말", EWordSet::Frequent},
};

const SetInfo& InfoOf(EGameSet set) { return kSets[static_cast<int>(set)]; }

bool EndsInSyllable(const QString& word) {
    const char16_t last = word.back().unicode();
    return last < 0x80 || (last >= 0xAC00 && last <= 0xD7A3);
}

bool Fits(const QString& word) {
    int nBytes = 0;
    for (const QChar ch : word) nBytes += ch.unicode() < 0x80 ? 1 : 2;
    return CGameSession::WordWidth(nBytes) <= kPlayArea.width();
}

}  // namespace

QString GameSetName(EGameSet set) { return QString::fromUtf8(InfoOf(set).name); }

const char* GameSetKey(EGameSet set) { return InfoOf(set).key; }

QString GameSetNameOfKey(const QString& key) {
    for (const SetInfo& info : kSets) {
        if (key == QLatin1String(info.key)) return QString::fromUtf8(info.name);
    }
    return key;
}

bool IsKoreanSet(EGameSet set) { return set <= EGameSet::KoreanKnown; }

std::vector<QString> GameWords(const DrillCorpus& corpus, EGameSet set,
                               const std::string& introduced) {
    std::vector<QString> words = WordsOfSet(corpus, InfoOf(set).words, introduced, kMostWords);
    std::erase_if(words,
                  [](const QString& w) { return w.isEmpty() || !EndsInSyllable(w) || !Fits(w); });
    return words;
}
