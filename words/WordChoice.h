#pragma once
// The word sets word practice offers, in each language: the texts' words by frequency and by
// length, those of the keys the learner knows, and the learner's own weak words and jamo.
#include <QString>
#include <string>
#include <vector>

enum class EWordSource { Frequent, Short, Long, KnownKeys, WeakWords, WeakJamo };
inline constexpr int kWordSources = 6;

struct WordSetChoice {
    EWordSource source = EWordSource::Frequent;
    bool bKorean = true;
    bool operator==(const WordSetChoice&) const = default;
};

/// The set's name as the learner reads it: "자주 쓰는 낱말".
QString SourceName(EWordSource source);
/// The set's name with its language: "자주 쓰는 낱말 (한글)".
QString SetName(const WordSetChoice& choice);
/// The set as the records keep it: "ko/frequent".
std::string SetKey(const WordSetChoice& choice);

/// A word to practise and how often it should come, relative to the others of its set.
struct WeightedWord {
    QString text;
    int nWeight = 1;
    bool operator==(const WeightedWord&) const = default;
};

/// The word itself, as a set's fallback compares words.
inline const QString& WordText(const WeightedWord& word) { return word.text; }

/// Words of equal weight.
std::vector<WeightedWord> Unweighted(const std::vector<QString>& words);
