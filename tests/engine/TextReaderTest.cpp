#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "engine/TextReader.h"

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class SplitPracticeLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPracticeLinesTest, SplitsAsTheReaderDoes) {
    EXPECT_EQ(SplitPracticeLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    ByteCases, SplitPracticeLinesTest,
    ::testing::Values(SplitCase{"CrLf", "A\r\nB", {"A", "B"}},
                      SplitCase{"FinalCrLf", "A\r\nB\r\n", {"A", "B", ""}},
                      SplitCase{"OneLine", "Hello", {"Hello"}},
                      SplitCase{"LfOnly", "A\nB\n", {"A\nB\n"}},
                      SplitCase{"CrOnlyLosesFirstByte", "A\rBC\rDE", {"A", "C", "E"}},
                      SplitCase{"LoneFinalCr", "AB\r", {"AB", ""}},
                      SplitCase{"EmptyLines", "\r\n\r\nX", {"", "", "X"}},
                      SplitCase{"HangulKeptWhole",
                                "\xC7\xD1\xB1\xDB\r\n\xB0\xA1",
                                {"\xC7\xD1\xB1\xDB", "\xB0\xA1"}},
                      SplitCase{"Empty", "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadPracticeTextTest, ReportsMissingEmptyAndReadableFiles) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString() + "/";
    std::ofstream(base + "empty.nrg").close();
    std::ofstream(base + "two.nrg", std::ios::binary) << "one\r\ntwo";

    EXPECT_EQ(ReadPracticeText(base + "none.nrg").status, TextStatus::Missing);
    EXPECT_EQ(ReadPracticeText(base).status, TextStatus::Unreadable);  // a folder
    const PracticeText empty = ReadPracticeText(base + "empty.nrg");
    EXPECT_EQ(empty.status, TextStatus::Empty);
    EXPECT_TRUE(empty.lines.empty());
    const PracticeText two = ReadPracticeText(base + "two.nrg");
    EXPECT_EQ(two.status, TextStatus::Ok);
    EXPECT_EQ(two.lines, (Lines{"one", "two"}));
}

TEST(ReadPracticeTextTest, HasNoLineLimit) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/long.nrg";
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 2000; ++i) out << (i ? "\r\n" : "") << "line " << i;
    out.close();
    const PracticeText text = ReadPracticeText(path);
    ASSERT_EQ(text.lines.size(), 2000u);
    EXPECT_EQ(text.lines.back(), "line 1999");
}

}  // namespace
