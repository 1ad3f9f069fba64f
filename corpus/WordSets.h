#pragma once
// The words word practice and the game draw from: those of a language's texts by how often
// they occur or by their length, and those made only of the keys the drill has introduced.
// A set is taken from a corpus: the shipped texts' (ShippedCorpus) or one text's
// (BuildDrillCorpus over its lines).
#include <QString>
#include <string>
#include <vector>

#include "corpus/DrillCorpus.h"

enum class EWordSet {
    Frequent,   ///< every word, the most frequent first
    Short,      ///< words of a few keys
    Long,       ///< words of many keys
    KnownKeys,  ///< words made only of the keys introduced
};

/// A short word takes at most this many keys, a long one at least kLongWordKeys.
inline constexpr int kShortWordKeys = 5;
inline constexpr int kLongWordKeys = 7;

/// The set's name, the same in word practice and the game: "자주 쓰는 낱말".
QString WordSetName(EWordSet set);
/// A set's name with its language, as both name it: "짧은 낱말 (한글)".
QString WithLanguage(const QString& name, bool bKorean);

/// The words of a set, the most frequent first, at most nMax of them. `introduced` holds the
/// keys the drill has introduced (its state's `introduced`); only KnownKeys reads it.
std::vector<QString> WordsOfSet(const DrillCorpus& corpus, EWordSet set,
                                const std::string& introduced, size_t nMax);
