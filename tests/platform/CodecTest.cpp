// Code page 949 both ways, pinned by bytes: glibc's CP949, not ICU's IBM-949.
#include <gtest/gtest.h>

#include "platform/Codec.h"

namespace {

struct CodecCase {
    const char* name;
    const char16_t* text;
    std::string bytes;
};

class CodecTest : public ::testing::TestWithParam<CodecCase> {};

TEST_P(CodecTest, ConvertsBothWays) {
    const CodecCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(ToCp949(text), c.bytes);
    EXPECT_EQ(FromCp949(c.bytes), text);
}

INSTANTIATE_TEST_SUITE_P(Characters, CodecTest,
                         ::testing::Values(CodecCase{"Ascii", u"A b\\~", "A b\\~"},
                                           CodecCase{"KsSyllable", u"가", "\xB0\xA1"},
                                           CodecCase{"ExtensionSyllableDdom", u"똠", "\x8C\x63"},
                                           CodecCase{"FirstExtensionSyllable", u"갂", "\x81\x41"},
                                           CodecCase{"Hanja", u"漢", "\xF9\xD3"},
                                           CodecCase{"Symbol", u"€", "\xA2\xE6"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CodecEdgeTest, BrokenSequenceAndCharacterWithoutAForm) {
    EXPECT_EQ(FromCp949("a\xB0"), QStringLiteral("a\uFFFD")) << "a lead byte cut off at the end";
    EXPECT_EQ(ToCp949(QString::fromUtf8("a😀b")), "a?b");
}

}  // namespace
