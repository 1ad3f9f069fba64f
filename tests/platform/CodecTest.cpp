// Code page 949 both ways, pinned by bytes: glibc's CP949, not ICU's IBM-949.
#include <gtest/gtest.h>

#include "platform/Codec.h"

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    const char* text;  // UTF-8
};

// A byte that begins no valid character stands for itself alone: what follows it is
// decoded on its own, so no typed character is lost from what the learner sees.
TEST(CodecTest, DecodesEachBrokenByteAsOneReplacement) {
    // Only the byte that fails is replaced. 0xC9 cannot go with the "A" after it, so it becomes
    // one U+FFFD and "ABC" stays; after 0xFF the pair B0 A1 is still read as 가. The literals are
    // split before "A" because a \x escape goes on through all following hex digits.
    const DecodeCase cases[] = {
        {"Hangul", "\xB0\xA1\xC7\xD1", "가한"},
        {"InvalidLeadBeforeAscii", "\xC9\x41\x42\x43",
         "\xEF\xBF\xBD"
         "ABC"},
        {"LoneLeadAtTheEnd", "a\xB0", "a\xEF\xBF\xBD"},
        {"BadTrailIsNotSwallowed", "\xFF\xB0\xA1", "\xEF\xBF\xBD가"},
        {"TwoBadBytes",
         "\x80\xFF"
         "A",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "A"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(FromCp949(c.bytes), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(CodecTest, ConvertsExactlyOrNotAtAll) {
    EXPECT_EQ(ToCp949Exactly(QString::fromUtf8("가a똠")), ToCp949(QString::fromUtf8("가a똠")));
    // Two bytes for each syllable and one for the "a": 2 + 1 + 2 = 5.
    EXPECT_EQ(ToCp949Exactly(QString::fromUtf8("가a똠"))->size(), 5u);
    // The emoji has no form in the code page, so the exact conversion gives no value at all, while
    // ToCp949 puts one "?" in its place and keeps the rest.
    EXPECT_EQ(ToCp949Exactly(QString::fromUtf8("웃음 😀")), std::nullopt);
    EXPECT_EQ(ToCp949(QString::fromUtf8("웃음 😀")), ToCp949(QString::fromUtf8("웃음 ?")));
}

// Bytes as read from a file and whether they are to be taken as UTF-8.
struct EncodingCase {
    const char* name;
    std::string bytes;
    bool bUtf8;
};

TEST(CodecTest, TellsUtf8FromCodePage949) {
    // Pure ASCII reads the same in both encodings and is answered with false, as is the empty
    // text. True needs a well-formed longer sequence or the byte order mark. The refused ones
    // break the rules of UTF-8: C0 80 is longer than needed, ED A0 80 is the surrogate U+D800, F4
    // 90 80 80 is U+110000, past the last code point, and EA B0 lacks its third byte.
    const EncodingCase cases[] = {
        {"Empty", "", false},
        {"Ascii", "abc\r\n", false},
        {"Utf8Hangul", "가나\n", true},
        {"Cp949Hangul", "\xC7\xD1\xB1\xDB\r\n", false},
        {"ByteOrderMark",
         "\xEF\xBB\xBF"
         "abc",
         true},
        {"Overlong", "a\xC0\x80", false},
        {"Surrogate", "\xED\xA0\x80", false},
        {"BeyondUnicode", "\xF4\x90\x80\x80", false},
        {"Truncated", "\xEA\xB0", false},
        {"FourBytes", "\xF0\x9F\x98\x80", true},
    };
    for (const EncodingCase& c : cases) EXPECT_EQ(IsUtf8Text(c.bytes), c.bUtf8) << c.name;
    EXPECT_EQ(WithoutBom("\xEF\xBB\xBF"
                         "a"),
              "a");
    // Two of the mark's three bytes are no mark, so nothing is taken off.
    EXPECT_EQ(WithoutBom("\xEF\xBB"
                         "a"),
              "\xEF\xBB"
              "a");
}

// A character and its exact bytes. The text has to end in a zero, since fromUtf16 is called
// without a length.
struct CodecCase {
    const char* name;
    const char16_t* text;
    std::string bytes;
};

class CodecPinTest : public ::testing::TestWithParam<CodecCase> {};

// Both directions are checked against the same fixed bytes, so two errors that cancel each other
// in a round trip would still be seen.
TEST_P(CodecPinTest, ConvertsBothWays) {
    const CodecCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(ToCp949(text), c.bytes);
    EXPECT_EQ(FromCp949(c.bytes), text);
}

// The extension syllables have second bytes in the ASCII range, 0x63 being "c" and 0x41 "A". A
// decoder has to take them together with the lead byte and not as letters.
INSTANTIATE_TEST_SUITE_P(Characters, CodecPinTest,
                         ::testing::Values(CodecCase{"Ascii", u"A b\\~", "A b\\~"},
                                           CodecCase{"KsSyllable", u"가", "\xB0\xA1"},
                                           CodecCase{"ExtensionSyllableDdom", u"똠", "\x8C\x63"},
                                           CodecCase{"FirstExtensionSyllable", u"갂", "\x81\x41"},
                                           CodecCase{"Hanja", u"漢", "\xF9\xD3"},
                                           CodecCase{"Symbol", u"€", "\xA2\xE6"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CodecEdgeTest, BrokenSequenceAndCharacterWithoutAForm) {
    EXPECT_EQ(FromCp949("a\xB0"), QStringLiteral("a\uFFFD")) << "a lead byte cut off at the end";
    // The emoji is two units in a QString but gives a single "?", and the letters on both sides
    // are kept.
    EXPECT_EQ(ToCp949(QString::fromUtf8("a😀b")), "a?b");
}

}  // namespace
