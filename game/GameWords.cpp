/*
 * Maps a chosen game set to its record key, display name and playable words through one table
 * indexed by the enum. The words come from WordsOfSet and are then filtered by last character and
 * drawn width.
 */
#include "game/GameWords.h"

#include <algorithm>

#include "corpus/WordSets.h"
#include "game/GameRules.h"
#include "game/GameSession.h"

namespace {

// The most words a game draws from: the most frequent of its set.
constexpr size_t kMostWords = 400;

struct SetInfo {
    const char* key;  ///< as the records keep it: never changes
    EWordSet words;
};

// Indexed by the value of EGameSet, so the rows must keep the enum's order.
const SetInfo kSets[kGameSetCount] = {
    {"ko-frequent", EWordSet::Frequent}, {"ko-short", EWordSet::Short},
    {"ko-long", EWordSet::Long},         {"ko-known", EWordSet::KnownKeys},
    {"en-frequent", EWordSet::Frequent}, {"en-short", EWordSet::Short},
    {"en-long", EWordSet::Long},         {"en-known", EWordSet::KnownKeys},
    {"own", EWordSet::Frequent},
};

const SetInfo& InfoOf(EGameSet set) { return kSets[static_cast<int>(set)]; }

// Needs a non-empty word, as back() does. A last letter ㅋ (U+314B) fails; 글 or any ASCII character
// passes.
bool EndsInSyllable(const QString& word) {
    const char16_t last = word.back().unicode();
    return last < 0x80 || (last >= 0xAC00 && last <= 0xD7A3);
}

bool Fits(const QString& word) {
    int nBytes = 0;
    // Non-ASCII counts double: 한글 makes 4, the same as "word".
    for (const QChar ch : word) nBytes += ch.unicode() < 0x80 ? 1 : 2;
    return CGameSession::WordWidth(nBytes) <= kPlayArea.width();
}

}  // namespace

QString GameSetName(EGameSet set) {
    if (set == EGameSet::OwnText) return QString::fromUtf8("내 글의 낱말");
    return WithLanguage(WordSetName(InfoOf(set).words), IsKoreanSet(set));
}

const char* GameSetKey(EGameSet set) { return InfoOf(set).key; }

QString GameSetNameOfKey(const QString& key) {
    for (int n = 0; n < kGameSetCount; ++n) {
        if (key == QLatin1String(kSets[n].key)) return GameSetName(static_cast<EGameSet>(n));
    }
    return key;
}

// Relies on the Korean sets standing first in the enum.
bool IsKoreanSet(EGameSet set) { return set <= EGameSet::KoreanKnown; }

std::vector<QString> GameWords(const DrillCorpus& corpus, EGameSet set,
                               const std::string& introduced) {
    std::vector<QString> words = WordsOfSet(corpus, InfoOf(set).words, introduced, kMostWords);
    // The isEmpty() test must stay ahead of EndsInSyllable. Filtering follows the kMostWords
    // limit, so fewer words, even none, may remain.
    std::erase_if(words,
                  [](const QString& w) { return w.isEmpty() || !EndsInSyllable(w) || !Fits(w); });
    return words;
}
