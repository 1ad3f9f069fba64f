// Every practice text shipped in data/, and every test passage in data/exam/, can be typed:
// valid code page 949 without a split character, only printable ASCII and the Hangul
// syllables of KS X 1001, CR LF lines with no final CR LF, no blank line, lines that fit
// their field; every catalogue entry of the default configuration names a shipped file; and
// the passages are listed with their titles, long enough for the longest test and new to a
// learner who practised the shipped texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/TextReader.h"
#include "keyboard/KeyLayout.h"
#include "platform/Codec.h"
#include "platform/File.h"
#include "start/Config.h"

namespace {

const QString kDataDir = QStringLiteral(NRGS_SOURCE_DIR "/data");
const QString kExamDir = kDataDir + QStringLiteral("/exam");

// The field widths in bytes: 445 and 463 pixels at 8 pixels per byte.
constexpr size_t kShortLimit = 55;
constexpr size_t kLongLimit = 57;

std::string Describe(const std::string& file, size_t nLine, const std::string& problem) {
    return file + " line " + std::to_string(nLine + 1) + ": " + problem;
}

// The first problem of a line, or "" when it is clean.
std::string LineProblem(const std::string& line, size_t nLimit) {
    // A blank line is a line to type with one key (or none): it only costs key presses.
    if (line.find_first_not_of(' ') == std::string::npos) return "blank";
    if (line.size() > nLimit) return std::to_string(line.size()) + " bytes";
    for (size_t i = 0; i < line.size(); ++i) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b >= 0x20 && b <= 0x7E) continue;
        const bool bSyllable = b >= 0xB0 && b <= 0xC8 && i + 1 < line.size() &&
                               static_cast<unsigned char>(line[i + 1]) >= 0xA1 &&
                               static_cast<unsigned char>(line[i + 1]) <= 0xFE;
        if (!bSyllable) return "byte " + std::to_string(b) + " at " + std::to_string(i);
        ++i;
    }
    return "";
}

std::set<std::string> ShortFiles(const ConfigData& config) {
    std::set<std::string> files;
    for (size_t g = 0; g < 2; ++g) {
        const TextGroup& group = config.groups[g];
        for (size_t i = 0; i < group.Count(); ++i) files.insert(group.files[i]);
    }
    return files;
}

QStringList NrgFiles(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.nrg")}, QDir::Files);
}

// The lines of the file in the folder, each checked to be typed in a field of nLimit bytes.
std::vector<std::string> TypableLines(const QString& dir, const QString& name, size_t nLimit) {
    const std::string file = name.toStdString();
    std::string bytes;
    EXPECT_EQ(ReadWholeFile((dir + '/' + name).toStdString(), bytes), FileStatus::Ok) << file;
    EXPECT_FALSE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << file;
    auto lines = SplitPracticeLines(bytes);
    for (size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(LineProblem(lines[n], nLimit), "") << Describe(file, n, lines[n]);
    }
    // Every CR is followed by LF: no line lost its first byte to a lone CR.
    size_t nCr = 0;
    for (size_t at = bytes.find('\r'); at != std::string::npos; at = bytes.find('\r', at + 1)) {
        ++nCr;
        EXPECT_TRUE(at + 1 < bytes.size() && bytes[at + 1] == '\n') << file << " byte " << at;
    }
    EXPECT_EQ(lines.size(), nCr + 1) << file;
    return lines;
}

TEST(ShippedTextsTest, EveryTextCanBeTypedInItsField) {
    const std::set<std::string> shortFiles = ShortFiles(ParseConfig(kDefaultConfig));
    const QStringList names = NrgFiles(kDataDir);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        TypableLines(kDataDir, name,
                     shortFiles.count(name.toStdString()) ? kShortLimit : kLongLimit);
    }
}

TEST(ShippedTextsTest, EveryCatalogueEntryNamesAShippedFile) {
    const ConfigData config = ParseConfig(kDefaultConfig);
    int nEntries = 0;
    for (const TextGroup& group : config.groups) {
        for (size_t i = 0; i < group.Count(); ++i, ++nEntries) {
            EXPECT_TRUE(QFile::exists(kDataDir + '/' + QString::fromStdString(group.files[i])))
                << group.files[i];
        }
    }
    EXPECT_EQ(nEntries, 27);
    for (const char* sound : {"click.wav", "error.wav", "update.wav", "clear.wav", "miss.wav",
                              "levelup.wav", "gameover.wav"}) {
        EXPECT_TRUE(QFile::exists(kDataDir + '/' + sound)) << sound;
    }
}

// Strokes as the test counts them: a Hangul syllable its dubeolsik keys, with one more for
// each that takes Shift (ㅃㅉㄸㄲㅆㅒㅖ); any other character, a space too, one.
int KoreanStrokes(const QString& text) {
    static const CKeyLayout dubeolsik = CKeyLayout::Hangul("2");
    int nStrokes = 0;
    for (const QChar c : text) {
        std::string keys;
        if (!dubeolsik.KeysOf(QStringView(&c, 1), keys)) keys = " ";
        nStrokes += int(keys.size()) + int(std::count_if(keys.begin(), keys.end(), ::isupper));
    }
    return nStrokes;
}

// The index of the passages: file name to title.
std::map<QString, QString> PassageIndex() {
    QFile index(kExamDir + QStringLiteral("/passages.txt"));
    EXPECT_TRUE(index.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QString> titles;
    QTextStream in(&index);
    for (QString line; in.readLineInto(&line);) {
        const QStringList fields = line.split('\t');
        EXPECT_EQ(fields.size(), 2) << line.toStdString();
        EXPECT_FALSE(fields.value(1).trimmed().isEmpty()) << line.toStdString();
        titles[fields[0]] = fields.value(1);
    }
    return titles;
}

TEST(ShippedTextsTest, TestPassagesAreListedLongAndNew) {
    // Each practice text as one line, so a passage line is found across its line breaks.
    std::map<QString, std::string> practised;
    for (const QString& name : NrgFiles(kDataDir)) {
        std::string bytes;
        ASSERT_EQ(ReadWholeFile((kDataDir + '/' + name).toStdString(), bytes), FileStatus::Ok);
        std::string joined;
        for (const std::string& line : SplitPracticeLines(bytes)) joined += line + ' ';
        practised[name] = joined;
    }
    const QStringList names = NrgFiles(kExamDir);
    std::map<QString, QString> titles = PassageIndex();
    for (const auto& [name, title] : titles) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " is listed but not shipped";
    }
    std::map<QString, int> perLanguage;
    // Five minutes at 300 strokes (Korean) or characters (English) a minute.
    constexpr int kLeast = 5 * 300;
    for (const QString& name : names) {
        const std::string file = name.toStdString();
        EXPECT_TRUE(titles.count(name)) << file << " has no title";
        const bool bKorean = name.startsWith(QStringLiteral("ko"));
        ASSERT_TRUE(bKorean || name.startsWith(QStringLiteral("en"))) << file;
        ++perLanguage[name.left(2)];
        int nLength = 0;
        for (const std::string& line : TypableLines(kExamDir, name, kLongLimit)) {
            const QString text = FromCp949(line);
            // Korean passages in Hangul (with digits and marks), English ones in ASCII.
            static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
            static const QRegularExpression notAscii(QStringLiteral("[^ -~]"));
            EXPECT_FALSE(text.contains(bKorean ? latin : notAscii))
                << file << ": " << text.toStdString();
            nLength += bKorean ? KoreanStrokes(text) : int(line.size());
            for (const auto& [practice, joined] : practised) {
                EXPECT_EQ(joined.find(line), std::string::npos)
                    << file << " line in " << practice.toStdString() << ": " << text.toStdString();
            }
        }
        EXPECT_GE(nLength, kLeast) << file;
    }
    EXPECT_GE(perLanguage["ko"], 10);
    EXPECT_GE(perLanguage["en"], 10);
}

}  // namespace
