#pragma once
// The word sets a game is played with, as the learner chooses them before it: Korean or
// English words of the shipped texts by frequency or length, the words made only of the keys the
// drill has introduced, or the words of a text of the learner's own.
#include <QString>
#include <string>
#include <vector>

struct DrillCorpus;

enum class EGameSet {
    KoreanFrequent,
    KoreanShort,
    KoreanLong,
    KoreanKnown,
    EnglishFrequent,
    EnglishShort,
    EnglishLong,
    EnglishKnown,
    OwnText
};
inline constexpr int kGameSetCount = 9;

/// The set's name on the chooser and in the records, as word practice names it ("짧은 낱말
/// (한글)").
QString GameSetName(EGameSet set);
/// The set's key in the records, which never changes ("ko-short").
const char* GameSetKey(EGameSet set);
/// The name of the set a key of the records names; the key itself for one it does not know.
QString GameSetNameOfKey(const QString& key);
/// Korean sets are typed in Hangul mode; the learner's own text decides for itself.
bool IsKoreanSet(EGameSet set);

/// The words of the set from a corpus, those that fit the play area; introduced: the keys
/// the drill has introduced (for the known-keys sets). A Korean word counts only when its
/// last syllable is complete.
std::vector<QString> GameWords(const DrillCorpus& corpus, EGameSet set,
                               const std::string& introduced);
