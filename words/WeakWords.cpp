/*
 * Turns typing tallies into weighted word lists for practice. WeakWords scores the learner's own
 * words by misses and slowness, while WeakKeys ranks keys and WordsRichIn scores corpus words by
 * their share of such keys. Both word lists end in Weighted, which sorts by score, cuts the list
 * and turns scores into whole weights. Nothing is kept between calls, so the keys from WeakKeys
 * have to be handed on to WordsRichIn.
 */
#include "words/WeakWords.h"

#include <algorithm>
#include <cmath>

#include "engine/Figures.h"

namespace {

/// A word typed below this share of the mean speed is slow.
constexpr double kSlowShare = 0.85;
/// A key needs this many strikes to be judged.
constexpr int64_t kMinKeyStrikes = 10;
/// A word is rich in weak keys from this share of its keys.
constexpr double kRichShare = 0.34;

struct Scored {
    QString word;
    double dWeakness;
};

// Sorts before cutting, so the words dropped beyond nMax are the least weak. The added 1 keeps a
// tiny score from rounding to weight 0, which CWordDeck would leave out: a score of 0.34 gives 3 +
// 1 = 4.
std::vector<WeightedWord> Weighted(std::vector<Scored> scored, size_t nMax) {
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.dWeakness > b.dWeakness; });
    if (scored.size() > nMax) scored.resize(nMax);
    std::vector<WeightedWord> words;
    for (const Scored& s : scored)
        words.push_back({s.word, 1 + static_cast<int>(std::lround(s.dWeakness * 10))});
    return words;
}

}  // namespace

std::vector<WeightedWord> WeakWords(const std::vector<WordTally>& tallies) {
    int64_t nStrokes = 0, nTicks = 0;
    for (const WordTally& t : tallies) {
        nStrokes += t.nStrokes;
        nTicks += t.nTicks;
    }
    // Taken from the summed strokes and ticks, not as an average of the words' speeds, so words
    // typed more often count for more.
    const int nMean = StrokesPerMinute(nStrokes, nTicks);
    std::vector<Scored> scored;
    for (const WordTally& t : tallies) {
        if (t.nCount <= 0) continue;
        const double dMissRate = double(t.nMissed) / double(t.nCount);
        const int nSpeed = StrokesPerMinute(t.nStrokes, t.nTicks);
        // With a mean of 200 the limit is 170. A word at 160, missed once in two times, scores 0.5
        // + 0.2 = 0.7 and gets weight 8; one at 180 without a miss is skipped.
        const bool bSlow = nMean > 0 && nSpeed < kSlowShare * nMean;
        if (t.nMissed == 0 && !bSlow) continue;
        // A missed word typed faster than the mean gets 0 here, so speed never makes up for
        // misses.
        const double dSlowness = nMean > 0 ? std::max(0.0, 1.0 - double(nSpeed) / nMean) : 0;
        scored.push_back({t.word, dMissRate + dSlowness});
    }
    return Weighted(std::move(scored), kMaxWeakWords);
}

std::string WeakKeys(const std::map<char, KeyTally>& keys, size_t nKeys) {
    int64_t nTimedMs = 0, nTimed = 0;
    for (const auto& [key, tally] : keys) {
        nTimedMs += tally.nTimedMs;
        nTimed += tally.nTimed;
    }
    // The mean takes in the rarely struck keys too; only the ranking below leaves them out.
    const double dMeanMs = nTimed > 0 ? double(nTimedMs) / double(nTimed) : 0;
    std::vector<std::pair<double, char>> badness;
    for (const auto& [key, tally] : keys) {
        if (tally.nStrikes < kMinKeyStrikes) continue;
        const double dMiss = (100 - tally.Accuracy()) / 100;
        const double dMs = tally.nTimed > 0 ? double(tally.nTimedMs) / double(tally.nTimed) : 0;
        const double dSlow = dMeanMs > 0 ? std::max(0.0, dMs / dMeanMs - 1.0) : 0;
        // A miss weighs more than a slow strike: a tenth missed is as bad as half again as slow.
        badness.push_back({dMiss * 5 + dSlow, key});
    }
    std::stable_sort(badness.begin(), badness.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string weak;
    for (const auto& [dBad, key] : badness) {
        // The list is sorted, so the first key without any badness ends it. The result can be
        // shorter than nKeys, or empty.
        if (weak.size() >= nKeys || dBad <= 0) break;
        weak += key;
    }
    return weak;
}

std::vector<WeightedWord> WordsRichIn(const DrillCorpus& corpus, const std::string& weakKeys) {
    const KeySet weak = KeySetOf(weakKeys);
    std::vector<Scored> scored;
    for (const DrillWord& word : corpus.words) {
        if (word.keys.empty()) continue;
        const auto nWeak = std::count_if(word.keys.begin(), word.keys.end(), [&](char key) {
            // Where char is signed, a negative key would become a huge index, so it is ruled out
            // before the test.
            return key >= 0 && weak.test(static_cast<size_t>(key));
        });
        const double dShare = double(nWeak) / double(word.keys.size());
        // One weak key in three is 0.333 and just misses the limit; two in five is 0.4 and gives
        // weight 5.
        if (dShare >= kRichShare) scored.push_back({word.text, dShare});
    }
    return Weighted(std::move(scored), kMaxWeakWords);
}
