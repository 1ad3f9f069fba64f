// The short practice files exercise every key: across the two Korean files every initial,
// vowel and final (double finals too) comes at least five times, and across the two English
// files every letter in both cases at least three times; digits and marks come often enough
// to be practised, and the maxims speak politely and ask questions too.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>

#include "engine/TextReader.h"
#include "platform/Codec.h"
#include "platform/File.h"

namespace {

const std::string kDataDir = NRGS_SOURCE_DIR "/data/";

const QString kInitials = QStringLiteral("ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ");
const QString kVowels = QStringLiteral("ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ");
const QString kFinals = QStringLiteral("ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ");

QStringList ReadLines(std::initializer_list<const char*> files) {
    QStringList lines;
    for (const char* file : files) {
        std::string bytes;
        EXPECT_EQ(ReadWholeFile(kDataDir + file, bytes), FileStatus::Ok) << file;
        for (const std::string& line : SplitPracticeLines(bytes)) lines << FromCp949(line);
    }
    return lines;
}

// How often each character occurs; a Hangul syllable counts as its initial, vowel and
// final, each keyed by its compatibility jamo (ㄱ as an initial and as a final apart).
struct Counts {
    std::map<QChar, int> initials, vowels, finals, others;
};

Counts Count(const QStringList& lines) {
    Counts counts;
    for (const QString& line : lines) {
        for (const QChar c : line) {
            const int code = c.unicode() - 0xAC00;
            if (code < 0 || code > 11171) {
                ++counts.others[c];
                continue;
            }
            ++counts.initials[kInitials[code / 588]];
            ++counts.vowels[kVowels[code / 28 % 21]];
            if (code % 28) ++counts.finals[kFinals[code % 28 - 1]];
        }
    }
    return counts;
}

void ExpectEachAtLeast(const QString& keys, std::map<QChar, int>& counts, int nMin,
                       const char* what) {
    for (const QChar key : keys) {
        EXPECT_GE(counts[key], nMin) << what << " " << QString(key).toStdString();
    }
}

int LinesWith(const QStringList& lines, const QString& mark) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const QString& line) { return line.contains(mark); }));
}

TEST(KeyCoverageTest, KoreanShortFilesExerciseEveryJamoDigitAndMark) {
    const QStringList lines = ReadLines({"enuncik.nrg", "commonk.nrg"});
    Counts counts = Count(lines);
    ExpectEachAtLeast(kInitials, counts.initials, 5, "initial");
    ExpectEachAtLeast(kVowels, counts.vowels, 5, "vowel");
    ExpectEachAtLeast(kFinals, counts.finals, 5, "final");
    ExpectEachAtLeast(QStringLiteral("0123456789"), counts.others, 3, "digit");
    const int nLines = static_cast<int>(lines.size());
    EXPECT_GE(LinesWith(lines, QStringLiteral(",")) * 10, nLines) << "a comma in every tenth line";
    EXPECT_GE(LinesWith(lines, QStringLiteral("?")) * 20, nLines) << "a question in every 20th";
    EXPECT_GE(LinesWith(lines, QStringLiteral("!")) * 40, nLines) << "an exclamation in every 40th";
}

TEST(KeyCoverageTest, MaximsSpeakPolitelyAndAskQuestions) {
    const QStringList lines = ReadLines({"enuncik.nrg"});
    int nPolite = 0, nQuestions = 0;
    for (const QString& line : lines) {
        nQuestions += line.endsWith('?');
        QString end = line;
        while (end.endsWith('.') || end.endsWith('?') || end.endsWith('!')) end.chop(1);
        nPolite += end.endsWith(QStringLiteral("요")) || end.endsWith(QStringLiteral("니다")) ||
                   end.endsWith(QStringLiteral("니까"));
    }
    EXPECT_GE(nPolite, 20);
    EXPECT_GE(nQuestions, 15);
}

TEST(KeyCoverageTest, EnglishShortFilesExerciseEveryLetterDigitAndMark) {
    Counts counts = Count(ReadLines({"engword.nrg", "commone.nrg"}));
    ExpectEachAtLeast(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), counts.others, 3, "letter");
    ExpectEachAtLeast(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), counts.others, 3, "letter");
    ExpectEachAtLeast(QStringLiteral("0123456789"), counts.others, 3, "digit");
    Counts proverbs = Count(ReadLines({"commone.nrg"}));
    ExpectEachAtLeast(QStringLiteral("?!:;\""), proverbs.others, 3, "mark in the proverbs");
}

}  // namespace
