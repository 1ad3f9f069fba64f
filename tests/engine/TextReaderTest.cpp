/*
 * Checks how the bytes of a practice file become lines narrow enough to type. SplitPracticeLines
 * finds the line ends and the encoding and gives code page 949 lines, WrapLine cuts one line into
 * pieces of a given width, and ReadPracticeText goes from a path to wrapped lines plus a status
 * that says why there are none. The first two are tested on strings in memory. The last reads real
 * files from a temporary folder that lives as long as its PracticeFiles object.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <fstream>

#include "engine/TextReader.h"
#include "platform/Codec.h"

namespace {

using Lines = std::vector<std::string>;

std::string Kor(const char* utf8) { return ToCp949(QString::fromUtf8(utf8)); }

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
    // How many lines were dropped for holding a character without a code page 949 form. The whole
    // line goes, not just the character, unlike in MakeOwnText.
    int nLeftOut;
};

class SplitPracticeLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPracticeLinesTest, GivesCodePage949Lines) {
    // Starts at -1 so that a count that was never written cannot pass for 0.
    int nLeftOut = -1;
    EXPECT_EQ(SplitPracticeLines(GetParam().bytes, &nLeftOut), GetParam().lines);
    EXPECT_EQ(nLeftOut, GetParam().nLeftOut);
}

// Empty lines are kept here ("\r\n\r\nX" gives three lines), but a line end at the very end of the
// text adds none. The lambda makes each row's name part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ByteCases, SplitPracticeLinesTest,
    ::testing::Values(
        SplitCase{"CrLf", "A\r\nB", {"A", "B"}, 0},
        SplitCase{"FinalCrLf", "A\r\nB\r\n", {"A", "B"}, 0},
        SplitCase{"OneLine", "Hello", {"Hello"}, 0}, SplitCase{"LfOnly", "A\nB\n", {"A", "B"}, 0},
        SplitCase{"CrOnly", "A\rBC\rDE", {"A", "BC", "DE"}, 0},
        SplitCase{"Mixed", "A\nB\r\nC\rD", {"A", "B", "C", "D"}, 0},
        SplitCase{"LoneFinalCr", "AB\r", {"AB"}, 0},
        SplitCase{"EmptyLines", "\r\n\r\nX", {"", "", "X"}, 0},
        SplitCase{
            "HangulKeptWhole", "\xC7\xD1\xB1\xDB\r\n\xB0\xA1", {"\xC7\xD1\xB1\xDB", "\xB0\xA1"}, 0},
        SplitCase{"Utf8", "한글\n가", {"\xC7\xD1\xB1\xDB", "\xB0\xA1"}, 0},
        SplitCase{"Utf8WithByteOrderMark",
                  "\xEF\xBB\xBF"
                  "가\nb",
                  {"\xB0\xA1", "b"},
                  0},
        SplitCase{"AsciiByteOrderMarkOnly",
                  "\xEF\xBB\xBF"
                  "ab",
                  {"ab"},
                  0},
        // A line holding a character with no code page 949 form is left out, and counted.
        SplitCase{"Utf8OutsideCodePage949",
                  "가\n웃음 😀\n나\n\xF0\x9F\x98\x80",
                  {"\xB0\xA1", "\xB3\xAA"},
                  2},
        // Code page 949 whose bytes also form UTF-8 (Latin letters with accents): an own text
        // stored by an earlier version. The reading that gives Hangul is the one meant.
        SplitCase{"Cp949ThatIsAlsoUtf8",
                  "\xC5\xAB \xC3\xA5\r\n\xC4\xA1\xC5\xB2",
                  {"\xC5\xAB \xC3\xA5", "\xC4\xA1\xC5\xB2"},
                  0},  // 큰 책 / 치킨
        SplitCase{"Empty", "", {}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

struct WrapCase {
    const char* name;
    std::string line;
    // Width in bytes, not characters: "가나다라" at 5 splits after 4 bytes, since a third syllable
    // would end at byte 6.
    size_t nMax;
    Lines pieces;
};

// Pieces never wider than the field; a split at a space drops it (the learner types it to
// finish the piece), a split without one keeps two-byte characters whole.
TEST(WrapLineTest, SplitsAtTheLastSpaceThatFits) {
    // The space that ends a piece may lie just past the width: "abcde fg" at 5 breaks at byte
    // offset 5. A leading space is no place to split, as it would leave an empty piece, so "
    // abcdefg" at 4 is cut after "abc".
    const WrapCase cases[] = {
        {"Fits", "abc def", 7, {"abc def"}},
        {"Empty", "", 5, {""}},
        {"AtTheLastSpace", "ab cd ef gh", 7, {"ab cd", "ef gh"}},
        {"SpaceJustPastTheEdge", "abcde fg", 5, {"abcde", "fg"}},
        {"TrailingSpaceAddsNoPiece", "abcde ", 5, {"abcde"}},
        {"NoSpace", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"LeadingSpaceOnly", " abcdefg", 4, {" abc", "defg"}},
        {"HangulWhole", Kor("가나다라"), 5, {Kor("가나"), Kor("다라")}},
        {"HangulAfterAsciiWhole", "a" + Kor("가나다"), 4, {"a" + Kor("가"), Kor("나다")}},
        {"HangulAtSpaces", Kor("가는 말이 고와야"), 9, {Kor("가는 말이"), Kor("고와야")}},
        {"Manypieces",
         std::string(12, 'x') + " " + std::string(3, 'y'),
         5,
         {"xxxxx", "xxxxx", "xx", "yyy"}},
    };
    for (const WrapCase& c : cases) {
        const Lines pieces = WrapLine(c.line, c.nMax);
        EXPECT_EQ(pieces, c.pieces) << c.name;
        // Tests the width rule on the result itself, whatever the row expects.
        for (const std::string& piece : pieces) EXPECT_LE(piece.size(), c.nMax) << c.name;
    }
}

// A folder of practice files written byte for byte.
class PracticeFiles {
public:
    std::string Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the line ends as given on platforms that would translate them. The
        // stream is a temporary, so the file is flushed and closed before the path is returned for
        // reading.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // Needs no file to exist, which gives the Missing case its path; an empty name gives the
    // folder itself, for the Folder case.
    std::string Path(const std::string& name) const {
        return m_dir.path().toStdString() + "/" + name;
    }

private:
    // Removes the folder and its files when destroyed, so paths handed out are good only while
    // this object lives.
    QTemporaryDir m_dir;
};

struct BadText {
    const char* name;
    std::string path;
    TextStatus status;
    // Counted after wrapping, so one long line in the file can give many.
    size_t nLines;
    std::string first;  // the first line, as typed (code page 949)
    int nLeftOut;
};

// What the learner gets from each file: the lines to type, or the reason there are none.
TEST(ReadPracticeTextTest, BadFilesAreToldOrReadAsMeant) {
    PracticeFiles files;
    const std::string big = files.Path("big.nrg");
    {
        // The inner block closes the file before it is read. Its content would be zero bytes, as
        // in a binary file, so expecting TooLarge rather than NotText means the size is judged
        // first.
        QFile file(QString::fromStdString(big));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(100LL * 1024 * 1024));  // 100 MB, sparse
    }
    std::string longLine;
    while (longLine.size() < 5000) longLine += Kor("가나다 ") + "abc ";
    // Each round adds 7 + 4 = 11 bytes, so the loop stops at 5005. Cutting to 5000 ends just after
    // a whole 다, not inside a two-byte character. At width 55 each piece takes five rounds, 54
    // bytes and the dropped space, so 5000 / 55 rounds up to the 91 lines expected below.
    longLine.resize(5000);
    const BadText cases[] = {
        {"Missing", files.Path("none.nrg"), TextStatus::Missing, 0, "", 0},
        {"Folder", files.Path(""), TextStatus::Unreadable, 0, "", 0},
        {"Empty", files.Write("empty.nrg", ""), TextStatus::Empty, 0, "", 0},
        {"Binary",
         files.Write("bin.nrg", std::string("\x7F"
                                            "ELF\x02\x01\x00\x00",
                                            8)),
         TextStatus::NotText, 0, "", 0},
        {"HundredMegabytes", big, TextStatus::TooLarge, 0, "", 0},
        {"LfOnly", files.Write("lf.nrg", "one\ntwo\nthree\n"), TextStatus::Ok, 3, "one", 0},
        {"Utf8", files.Write("utf8.nrg", "가는 말이\r\n고와야"), TextStatus::Ok, 2,
         Kor("가는 말이"), 0},
        {"Utf8OutsideCodePage949", files.Write("emoji.nrg", "😀\n가\n✔ ok"), TextStatus::Ok, 1,
         Kor("가"), 2},
        {"OnlyLinesOutsideCodePage949", files.Write("emojis.nrg", "😀\n✔"), TextStatus::Empty, 0, "",
         2},
        {"FiveThousandByteLine", files.Write("long.nrg", longLine), TextStatus::Ok, 91,
         WrapLine(longLine, 55).front(), 0},
    };
    for (const BadText& c : cases) {
        const PracticeText text = ReadPracticeText(c.path, 55);
        EXPECT_EQ(text.status, c.status) << c.name;
        EXPECT_EQ(text.lines.size(), c.nLines) << c.name;
        // Tells two Empty results apart: a file with nothing in it has 0 here, one whose lines
        // were all left out has their number.
        EXPECT_EQ(text.nLeftOut, c.nLeftOut) << c.name;
        EXPECT_EQ(text.lines.empty() ? "" : text.lines.front(), c.first) << c.name;
        for (const std::string& line : text.lines) EXPECT_LE(line.size(), 55u) << c.name;
    }
}

TEST(ReadPracticeTextTest, HasNoLineLimit) {
    PracticeFiles files;
    std::string bytes;
    // The line end goes before each line but the first, so the text ends without one and the last
    // line must still be found.
    for (int i = 0; i < 2000; ++i) bytes += (i ? "\r\n" : "") + ("line " + std::to_string(i));
    const PracticeText text = ReadPracticeText(files.Write("long.nrg", bytes), 55);
    // Fatal on a wrong count, because back() on an empty list would be undefined.
    ASSERT_EQ(text.lines.size(), 2000u);
    EXPECT_EQ(text.lines.back(), "line 1999");
}

}  // namespace
