#pragma once
// The learner's own weak spots as word sets: the words typed slowly or with errors, from the
// records' per-word sums; and the words richest in the keys (jamo or letters) with the worst
// accuracy and speed in key-position practice.
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "corpus/DrillCorpus.h"
#include "records/core/KeyFigures.h"
#include "records/core/WordRecord.h"
#include "words/WordChoice.h"

/// A weak set takes at most this many words.
inline constexpr size_t kMaxWeakWords = 200;

/// The words missed at least once or typed well below the learner's mean speed, the weakest
/// first, weighted by how weak they are.
std::vector<WeightedWord> WeakWords(const std::vector<WordTally>& tallies);

/// The keys with the worst accuracy and speed, the worst first, at most nKeys; keys struck
/// too few times to judge are left out.
std::string WeakKeys(const std::map<char, KeyTally>& keys, size_t nKeys);
/// The corpus's words with the largest share of the weak keys, that share first.
std::vector<WeightedWord> WordsRichIn(const DrillCorpus& corpus, const std::string& weakKeys);
