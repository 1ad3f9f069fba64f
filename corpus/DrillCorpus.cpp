#include "corpus/DrillCorpus.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "corpus/CommonWords.h"
#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"

namespace {

constexpr int kMaxWordKeys = 12;

constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;

// An apostrophe belongs to an English word, so that "shouldn't" is not cut to "shouldn".
bool IsWordChar(QChar c, bool bHangul) {
    return bHangul ? c.unicode() >= kFirstSyllable && c.unicode() <= kLastSyllable
                   : (c.unicode() < 0x80 && (c.isLetter() || c == u'\''));
}

// A whole word to drill: no contraction, and no abbreviation such as "dr" or "st".
bool IsDrillWord(QStringView word, bool bHangul) {
    if (bHangul) return true;
    return !word.contains(u'\'') &&
           word.toString().toLower().contains(QRegularExpression("[aeiouy]"));
}

// Calls take(word) for every run of word characters in the line.
template <typename Take>
void ForEachWord(const QString& line, bool bHangul, Take take) {
    qsizetype nStart = -1;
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
    std::stable_sort(keys.begin(), keys.end(),
                     [&](char a, char b) { return counts[size_t(a)] > counts[size_t(b)]; });
    std::string start;
    for (const char key : keys) {
        if (IsHomeRow(key) && int(start.size()) < kStartKeys) start += key;
    }
    std::string order = start;
    for (const char key : keys) {
        if (start.find(key) == std::string::npos) order += key;
    }
    return order;
}

DrillWord SyllableWord(const CKeyLayout& layout, char16_t syllable, long nCount) {
    const QString text(QChar{syllable});
    std::string keys;
    layout.KeysOf(text, keys);
    return {keys, KeySetOf(keys), text, nCount > 0, nCount, false};
}

// Finals a made-up syllable may have: none, or one consonant (ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅇ ㅈ ㅊ ㅋ ㅌ
// ㅍ ㅎ and the doubled ㄲ ㅆ), by their index among the 28.
bool IsPlainFinal(int nFinal) {
    constexpr std::array<int, 17> kPlain = {0,  1,  2,  4,  7,  8,  16, 17, 19,
                                            20, 21, 22, 23, 24, 25, 26, 27};
    return std::find(kPlain.begin(), kPlain.end(), nFinal) != kPlain.end();
}

std::vector<DrillWord> Syllables(const CKeyLayout& layout, const std::map<char16_t, long>& counts) {
    std::vector<std::pair<long, char16_t>> seen;
    for (const auto& [syllable, nCount] : counts) seen.emplace_back(-nCount, syllable);
    std::sort(seen.begin(), seen.end());
    std::vector<DrillWord> syllables;
    for (const auto& [nCount, syllable] : seen)
        syllables.push_back(SyllableWord(layout, syllable, -nCount));
    for (char16_t c = kFirstSyllable; c <= kLastSyllable; ++c) {
        if (!counts.count(c) && IsPlainFinal((c - kFirstSyllable) % 28))
            syllables.push_back(SyllableWord(layout, c, 0));
    }
    return syllables;
}

// The common words the texts do not have already.
std::vector<DrillWord> CommonWords(const CKeyLayout& layout,
                                   const std::unordered_map<std::string, size_t>& seen) {
    std::vector<DrillWord> words;
    const QString list = QString::fromLatin1(kCommonEnglishWords);
    for (const QStringView word : QStringView(list).split(u' ', Qt::SkipEmptyParts)) {
        std::string keys;
        if (layout.KeysOf(word, keys) && !seen.count(keys))
            words.push_back({keys, KeySetOf(keys), word.toString(), false, 0, false});
    }
    return words;
}

}  // namespace

KeySet KeySetOf(const std::string& keys) {
    KeySet set;
    for (const char key : keys) set.set(size_t(key & 0x7F));
    return set;
}

DrillCorpus BuildDrillCorpus(const CKeyLayout& layout, const std::vector<QString>& lines) {
    std::array<long, 128> counts{};
    std::unordered_map<std::string, size_t> seen;  // a word's keys to its place in words
    std::map<char16_t, long> syllableCounts;
    DrillCorpus corpus;
    for (const QString& line : lines) {
        ForEachWord(line, layout.IsHangul(), [&](QStringView word) {
            if (!IsDrillWord(word, layout.IsHangul())) return;
            for (const QChar c : word) ++syllableCounts[c.unicode()];
            std::string keys;
            const QString text = layout.IsHangul() ? word.toString() : word.toString().toLower();
            if (!layout.KeysOf(text, keys)) return;
            for (const char key : keys) ++counts[size_t(key & 0x7F)];
            if (keys.size() > size_t(kMaxWordKeys)) return;
            const auto [it, bNew] = seen.try_emplace(keys, corpus.words.size());
            if (bNew) corpus.words.push_back({keys, KeySetOf(keys), text, true, 0, true});
            DrillWord& drillWord = corpus.words[it->second];
            ++drillWord.nCount;
            // A word is a name until it is seen in lower case (Hangul has no case).
            drillWord.bName = drillWord.bName && !layout.IsHangul() && text != word;
        });
    }
    corpus.keyOrder = KeyOrder(counts);
    if (layout.IsHangul())
        corpus.syllables = Syllables(layout, syllableCounts);
    else
        corpus.commonWords = CommonWords(layout, seen);
    return corpus;
}
