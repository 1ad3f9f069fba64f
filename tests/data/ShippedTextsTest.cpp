// Every practice text shipped in data/ can be typed: valid code page 949 without a split
// character, only printable ASCII and the Hangul syllables of KS X 1001, CR LF lines with
// no final CR LF, no blank line, lines that fit their field; and every catalogue entry of
// the default configuration names a shipped file.
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "engine/TextReader.h"
#include "platform/File.h"
#include "start/Config.h"

namespace {

const QString kDataDir = QStringLiteral(NRGS_SOURCE_DIR "/data");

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

TEST(ShippedTextsTest, EveryTextCanBeTypedInItsField) {
    const std::set<std::string> shortFiles = ShortFiles(ParseConfig(kDefaultConfig));
    const QStringList names = QDir(kDataDir).entryList({QStringLiteral("*.nrg")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const std::string file = name.toStdString();
        std::string bytes;
        ASSERT_EQ(ReadWholeFile((kDataDir + '/' + name).toStdString(), bytes), FileStatus::Ok);
        EXPECT_FALSE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << file;
        const size_t nLimit = shortFiles.count(file) ? kShortLimit : kLongLimit;
        const auto lines = SplitPracticeLines(bytes);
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

}  // namespace
