// The characters judged and the errors a finished line reports, the same in both
// practice runs: the keystroke that finishes a line is not one of its characters.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "long/LongRun.h"
#include "platform/Random.h"
#include "short/ShortRun.h"
#include "testing/RunTypist.h"

namespace {

using Texts = std::vector<std::string>;

const std::string kGiyeok = "\xA4\xA1";  // ㄱ
const std::string kNieun = "\xA4\xA4";   // ㄴ
const std::string kGa = "\xB0\xA1";      // 가
const std::string kNa = "\xB3\xAA";      // 나

struct JudgedCase {
    const char* name;
    std::string line;
    Texts typed;  ///< one text per tick, the last one finishing the line
    int nJudged, nErrors;
};

std::unique_ptr<CPracticeRun> ShortRunOf(const std::string& line) {
    SeedRandom(7);
    auto run = std::make_unique<CShortRun>(30);
    run->Load({line});
    run->Start();
    return run;
}

std::unique_ptr<CPracticeRun> LongRunOf(const std::string& line) {
    auto run = std::make_unique<CLongRun>();
    run->Load({line, "next"});
    return run;
}

class FinishedLineTest : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(FinishedLineTest, JudgedCountsOnlyTheLinesCharacters) {
    const JudgedCase& c = GetParam();
    using Make = std::unique_ptr<CPracticeRun> (*)(const std::string&);
    for (const auto& [name, make] :
         {std::pair<const char*, Make>{"short", ShortRunOf}, {"long", LongRunOf}}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CPracticeRun> run = make(c.line);
        CRunTypist typist{*run};
        typist.Type(c.typed);
        ASSERT_EQ(typist.finished.size(), 1u);
        const FinishedLine& line = typist.finished[0];
        EXPECT_EQ(line.nJudged, c.nJudged);
        EXPECT_EQ(line.nErrors, c.nErrors);
        EXPECT_LE(line.nErrors, line.nJudged) << "accuracy never falls below 0";
        EXPECT_EQ(line.bEmpty, c.line.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FinishedLineTest,
    ::testing::Values(JudgedCase{"TypedRight", "abc", {"", "a", "ab", "abc", "abc\r"}, 3, 0},
                      JudgedCase{"WithAnError", "abc", {"", "a", "ax", "axc", "axc\r"}, 3, 1},
                      JudgedCase{"EveryCharacterWrong", "ab", {"", "x", "xy", "xy\r"}, 2, 2},
                      JudgedCase{"Empty", "", {"", "\r"}, 0, 0},
                      JudgedCase{"FinishedByOverflow", "abc", {"", "a", "ab", "abc", "abcd"}, 3, 0},
                      // 가 is judged when 나 begins; 나 would be judged by the key after it, which
                      // finishes the line.
                      JudgedCase{"Hangul",
                                 kGa + kNa,
                                 {"", kGiyeok, kGa, kGa + kNieun, kGa + kNa, kGa + kNa + "\r"},
                                 1,
                                 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
