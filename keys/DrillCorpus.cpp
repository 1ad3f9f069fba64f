/*
 * Turns lines of text into the material of a drill: the distinct words short enough to strike,
 * each with the keys it takes, and an order of the keys led by how often the text needs them. Each
 * line is cut into runs of letters, the layout turns each run into keys, and the counts gathered
 * on the way settle the order after the last line.
 */
#include "keys/DrillCorpus.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "keys/KeyLayout.h"
#include "keys/KeyPlace.h"
#include "keys/KeyRun.h"

namespace {

constexpr int kMaxWordKeys = 12;

bool IsWordChar(QChar c, bool bHangul) {
    return bHangul ? c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3
                   : (c.unicode() < 0x80 && c.isLetter());
}

// Calls take(word) for every run of word characters in the line.
template <typename Take>
void ForEachWord(const QString& line, bool bHangul, Take take) {
    qsizetype nStart = -1;
    // Goes one step past the end, where bIn is false, so that a word touching the end of the line
    // is still handed over.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool bIn = i < line.size() && IsWordChar(line[i], bHangul);
        if (bIn && nStart < 0) nStart = i;
        if (!bIn && nStart >= 0) {
            take(QStringView(line).mid(nStart, i - nStart));
            nStart = -1;
        }
    }
}

bool IsHomeRow(char key) {
    const auto place = PlaceOf(key);
    return place && place->nRow == 2 && !place->bShift;
}

std::string KeyOrder(const std::array<long, 128>& counts) {
    std::string keys;
    for (int c = 1; c < 128; ++c) {
        if (counts[size_t(c)] > 0) keys += char(c);
    }
    // Stable, so keys struck equally often stay in ascending code order and the same text gives
    // the same order.
    std::stable_sort(keys.begin(), keys.end(),
                     [&](char a, char b) { return counts[size_t(a)] > counts[size_t(b)]; });
    std::string start;
    for (const char key : keys) {
        // The commonest unshifted home-row keys lead, at most kStartKeys of them, even past
        // commoner keys elsewhere: with e struck 90 times, f 50 and j 40, the order is f, j, e if
        // both fit the start.
        if (IsHomeRow(key) && int(start.size()) < kStartKeys) start += key;
    }
    std::string order = start;
    for (const char key : keys) {
        if (start.find(key) == std::string::npos) order += key;
    }
    return order;
}

}  // namespace

KeySet KeySetOf(const std::string& keys) {
    KeySet set;
    for (const char key : keys) set.set(size_t(key & 0x7F));
    return set;
}

DrillCorpus BuildDrillCorpus(const CKeyLayout& layout, const std::vector<QString>& lines) {
    std::array<long, 128> counts{};
    std::unordered_set<std::string> seen;
    DrillCorpus corpus;
    for (const QString& line : lines) {
        ForEachWord(line, layout.IsHangul(), [&](QStringView word) {
            std::string keys;
            const QString text = layout.IsHangul() ? word.toString() : word.toString().toLower();
            if (!layout.KeysOf(text, keys)) return;
            // Counted before the checks below, so long and repeated words still weigh in the key
            // order though they add no entry to the words.
            for (const char key : keys) ++counts[size_t(key & 0x7F)];
            if (keys.size() <= size_t(kMaxWordKeys) && seen.insert(keys).second)
                corpus.words.push_back({keys, KeySetOf(keys), text});
        });
    }
    corpus.keyOrder = KeyOrder(counts);
    return corpus;
}
