#pragma once
// What the adaptive drill draws on, taken from the shipped practice texts of a language:
// the keys in the order they are introduced, and the real words to build lines from.
#include <QString>
#include <bitset>
#include <string>
#include <vector>

class CKeyLayout;

/// A set of keys, by their US-QWERTY character.
using KeySet = std::bitset<128>;

KeySet KeySetOf(const std::string& keys);

struct DrillWord {
    std::string keys;  ///< the keys that type the word
    KeySet set;        ///< the same keys as a set
    QString text;      ///< the word as written
    bool bInTexts;     ///< it occurs in the texts (not made up from jamo)
    long nCount;       ///< how often it occurs in the texts
    bool bName;        ///< English: never written in lower case in the texts, so a name
};

struct DrillCorpus {
    /// The keys of the language's words: first the home row's most frequent ones, then the
    /// others from the most frequent down.
    std::string keyOrder;
    /// Every distinct word (Hangul syllables, or English letters in lower case) that fits a line,
    /// in the order the texts first use them.
    std::vector<DrillWord> words;
    /// English only: common words the texts lack, for lessons of few keys.
    std::vector<DrillWord> commonWords;
    /// Hangul only: syllables to fill lines where real words with a key are few, those of
    /// the texts first (the most frequent first), then every other syllable of an initial,
    /// a vowel and no final or a single one.
    std::vector<DrillWord> syllables;
};

/// The keys the drill starts with: the home row's most frequent ones.
inline constexpr int kStartKeys = 6;

/// Builds the corpus from the lines of a language's texts, typed on the layout.
DrillCorpus BuildDrillCorpus(const CKeyLayout& layout, const std::vector<QString>& lines);
