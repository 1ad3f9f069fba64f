#pragma once
// What a word set short of words is practised with, the same in word practice and the game:
// its own words, those filled up with frequent words, or frequent words alone; and the line
// that tells the learner so and names the keys a set built on keys is built on.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

class CKeyLayout;

/// A set with fewer words than this is filled up with frequent words.
inline constexpr size_t kMinSetWords = 10;

enum class EFallback { None, Fill, Replace };

struct SetFallback {
    EFallback kind = EFallback::None;
    QString notice;  ///< empty when there is nothing to tell
};

/// How the set called name with nWords words is practised. basis: what a set built on keys
/// is built on ("ㄹ ㅠ ㅖ가 많은 낱말"), empty when there is no key practice yet; nullopt for
/// a set not built on keys.
SetFallback FallbackOf(const QString& name, size_t nWords, const std::optional<QString>& basis);

/// The basis of a set of words rich in the layout's keys: "ㄹ ㅠ ㅖ가 많은 낱말"; empty for
/// no keys.
QString RichInBasis(const CKeyLayout& layout, const std::string& keys);
/// The basis of a set of words made only of the layout's keys: "ㅁ ㄴ ㅇ ㄹ 글쇠만 쓰는 낱말".
QString OnlyKeysBasis(const CKeyLayout& layout, const std::string& keys);

inline const QString& WordText(const QString& word) { return word; }

/// The set's words, then frequent words it lacks, until there are nAtLeast.
template <class Word>
std::vector<Word> FilledUp(std::vector<Word> words, const std::vector<Word>& frequent,
                           size_t nAtLeast) {
    for (const Word& word : frequent) {
        if (words.size() >= nAtLeast) break;
        const bool bIn = std::any_of(words.begin(), words.end(),
                                     [&](const Word& w) { return WordText(w) == WordText(word); });
        if (!bIn) words.push_back(word);
    }
    return words;
}
