/*
 * Checks the path a learner's text takes to become a practice file. DecodeTextFile turns raw bytes
 * into a QString, MakeOwnText cuts that into code page 949 lines and sets aside the characters
 * with no such form, and OwnTextBytes writes the lines back out as UTF-8. UncodableList words the
 * set-aside characters for the learner, OwnTextFileName picks a free file name, and GuessLanguage
 * counts letters. Each test runs a table or a round trip without touching the disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/OwnText.h"
#include "engine/TextReader.h"
#include "platform/Codec.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
std::string Kor(const char* utf8) { return ToCp949(U(utf8)); }

TEST(OwnTextTest, GuessesTheLanguageFromTheLetters) {
    const struct {
        const char* text;
        TextLanguage language;
    } cases[] = {
        {"가는 말이 고와야 오는 말이 곱다.", TextLanguage::Korean},
        {"A stitch in time saves nine.", TextLanguage::English},
        {"TV를 보며 쉬는 저녁", TextLanguage::Korean},  // 7 Hangul, 2 Latin
        {"I love 김치 and 밥", TextLanguage::English},  // 3 Hangul, 8 Latin
        {"ㅎㅎ ok", TextLanguage::Unknown},             // jamo count as Hangul
        {"2024. 3. 1.", TextLanguage::Unknown},
        {"", TextLanguage::Unknown},
    };
    // The larger count of letters wins and a tie gives Unknown: "ㅎㅎ ok" has two of each. Digits
    // and punctuation count for neither side.
    for (const auto& c : cases) EXPECT_EQ(GuessLanguage(U(c.text)), c.language) << c.text;
    // The overload for lines already in code page 949 counts over the whole list: four Hangul
    // against one Latin letter.
    EXPECT_EQ(GuessLanguage(std::vector<std::string>{Kor("별 하나에"), "a"}), TextLanguage::Korean);
}

TEST(OwnTextTest, DecodesWhatEditorsWrite) {
    const struct {
        const char* name;
        // A std::string, not a char pointer, so that the Binary row can hold its zero byte; its
        // length is passed explicitly for the same reason.
        std::string bytes;
        const char* text;  // nothing expected when null
    } cases[] = {
        {"Utf8", "가나\n", "가나\n"},
        {"Utf8WithByteOrderMark", "\xEF\xBB\xBF가나\r\n", "가나\r\n"},
        {"Cp949", Kor("가나") + "\r\n", "가나\r\n"},
        {"Ascii", "abc", "abc"},
        {"Binary", std::string("a\0b", 3), nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> text = DecodeTextFile(c.bytes);
        if (!c.text) {
            EXPECT_EQ(text, std::nullopt) << c.name;
        } else {
            EXPECT_EQ(text, U(c.text)) << c.name;
        }
    }
}

struct LinesCase {
    const char* name;
    const char* text;
    // Widest line in bytes, 0 for no wrapping. A Hangul syllable takes two, so "가나 다라" is 9 bytes
    // and fits in 10, while adding " 마바" would make 14.
    size_t nWrap;
    std::vector<std::string> lines;
    std::vector<UncodableLine> uncodable;
};

TEST(OwnTextTest, MakesPracticeLines) {
    const LinesCase cases[] = {
        {"EachNonEmptyLineIsASentence",
         "가나다\n\n  라마 \t\r\n\r\nabc",
         0,
         {Kor("가나다"), Kor("라마"), "abc"},
         {}},
        {"CrLineEnds", "a\rb\r", 0, {"a", "b"}, {}},
        {"TabsAreSpaces", "a\tb", 0, {"a b"}, {}},
        // Left out, and listed with the line it was on (empty lines count).
        {"UncodableCharactersAreListed",
         "가😀나\n\n🎵 음악 🎵 𝄞\nabc",
         0,
         {Kor("가나"), Kor("음악"), "abc"},
         {{1, U("😀")}, {3, U("🎵𝄞")}}},
        {"LineOfOnlyUncodableCharacters", "😀", 0, {}, {{1, U("😀")}}},
        // Long practice: wrapped at the last space that fits the field.
        {"WrappedAtWordBoundaries", "one two three four", 9, {"one two", "three", "four"}, {}},
        {"KoreanWrapped", "가나 다라 마바", 10, {Kor("가나 다라"), Kor("마바")}, {}},
    };
    for (const LinesCase& c : cases) {
        const OwnText own = MakeOwnText(U(c.text), c.nWrap);
        EXPECT_EQ(own.lines, c.lines) << c.name;
        EXPECT_EQ(own.uncodable, c.uncodable) << c.name;
    }
}

// Stored as UTF-8 with its byte order mark, read back exactly, even 책 (C3 A5 in code page
// 949, å in UTF-8).
TEST(OwnTextTest, StoresLinesInAFormNoReaderMistakes) {
    const std::vector<std::string> lines{"a", Kor("책 가")};
    // CR LF goes between lines, with none after the last. The literal is broken after the mark
    // because \xBF would otherwise take the following a as one more hex digit.
    EXPECT_EQ(OwnTextBytes(lines),
              "\xEF\xBB\xBF"
              "a\r\n책 가");
    EXPECT_EQ(SplitPracticeLines(OwnTextBytes(lines)), lines);
}

TEST(OwnTextTest, ListsUncodableCharactersByLine) {
    // These characters take two UTF-16 units each in a QString, yet each must be listed as one
    // code point, not as two surrogates.
    EXPECT_EQ(UncodableList({{1, U("😀")}, {3, U("🎵𝄞")}}),
              U("1번째 줄: 😀 (U+1F600)\n3번째 줄: 🎵 (U+1F3B5), 𝄞 (U+1D11E)"));
}

TEST(OwnTextTest, NamesTheFileSafelyAndNeverTakesAUsedName) {
    const std::set<std::string> used = {"my_poem.nrg", "my_poem-2.nrg"};
    // Compares names exactly, so "My Poem" is free although my_poem.nrg is used; "my poem" finds
    // both the plain name and -2 taken and gets -3.
    const auto taken = [&](const std::string& name) { return used.contains(name); };
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"My Poem", "My_Poem.nrg"},
        {"my poem", "my_poem-3.nrg"},
        {"별 헤는 밤 (윤동주)", "별_헤는_밤_윤동주.nrg"},
        {"../../etc/passwd", "etc_passwd.nrg"},
        {".hidden", "hidden.nrg"},
        {"😀", "내글.nrg"},
        {"", "내글.nrg"},
        {"a/b\\c:d*e", "a_b_c_d_e.nrg"},
        {"0123456789012345678901234567890123456789more",
         "0123456789012345678901234567890123456789.nrg"},
    };
    // A run of unsuitable characters becomes one underscore and is dropped at either end, so " ("
    // in the third title gives a single "_". The stem is cut at 40 characters, and a title with
    // nothing usable falls back to 내글.
    for (const auto& c : cases) EXPECT_EQ(OwnTextFileName(U(c.title), taken), c.name) << c.title;
}

}  // namespace
