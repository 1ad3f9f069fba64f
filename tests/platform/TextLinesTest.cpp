// A text's lines, ended by CR LF, LF or CR.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/TextLines.h"

TEST(TextLinesTest, EndsLinesAtCrLfLfOrCr) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("a"), Lines{"a"});
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n"), Lines{"a"});  // the last line end starts no line
    EXPECT_EQ(SplitLines("a\n\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));  // LF CR is two line ends
    const LineSpan last = LineAt("ab\r\ncd", 4);
    EXPECT_EQ(last.nEnd, 6u);
    EXPECT_EQ(last.nNext, 6u);
}
