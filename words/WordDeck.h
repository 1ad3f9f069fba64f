#pragma once
// Draws a run's words from a set: at random by weight, from the program's generator, so a
// seeded run repeats; a word never comes twice in a row while the set has another.
#include <QString>
#include <cstdint>
#include <vector>

#include "words/WordChoice.h"

class CWordDeck {
public:
    explicit CWordDeck(const std::vector<WeightedWord>& words);

    size_t Size() const { return m_words.size(); }
    /// The next word; avoid is the word before it. Empty when the deck is.
    QString Next(const QString& avoid);

private:
    size_t Draw() const;

    std::vector<QString> m_words;
    std::vector<int64_t> m_nUpTo;  ///< the weights summed up to each word, that word's included
};
