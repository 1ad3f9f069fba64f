/*
 * Draws words at random by weight, using running sums of the weights and a binary search. The
 * constructor fills words and sums side by side, so an index found in the sums is also the word's
 * index.
 */
#include "words/WordDeck.h"

#include <algorithm>

#include "platform/Random.h"

CWordDeck::CWordDeck(const std::vector<WeightedWord>& words) {
    int64_t nSum = 0;
    for (const WeightedWord& word : words) {
        if (word.text.isEmpty() || word.nWeight <= 0) continue;
        nSum += word.nWeight;
        m_words.push_back(word.text);
        m_nUpTo.push_back(nSum);
    }
}

size_t CWordDeck::Draw() const {
    // Needs a deck with words, which Next checks first. Weights 3, 1, 2 give sums 3, 4, 6; a draw
    // of 3 finds the first sum above it, 4, and so the second word.
    const int64_t nAt = int64_t{NextSeed()} % m_nUpTo.back();
    return static_cast<size_t>(std::upper_bound(m_nUpTo.begin(), m_nUpTo.end(), nAt) -
                               m_nUpTo.begin());
}

QString CWordDeck::Next(const QString& avoid) {
    if (m_words.empty()) return {};
    // A few draws find another word unless one word holds nearly all the weight.
    for (int nTry = 0; nTry < 8; ++nTry) {
        const QString& word = m_words[Draw()];
        if (word != avoid) return word;
    }
    // After eight draws of the avoided word, the first different one is taken without regard to
    // weight. If there is none, the word repeats.
    const auto it = std::find_if(m_words.begin(), m_words.end(),
                                 [&](const QString& word) { return word != avoid; });
    return it != m_words.end() ? *it : m_words.front();
}
