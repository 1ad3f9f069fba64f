/*
 * Works out keys from text by arithmetic on Unicode syllables and a table for each layout.
 * KeysToType walks the text, tracks the mode the field would be in, puts in {HAN} where it must
 * change, and gets each syllable's keys from SyllableKeys.
 */
#include "LayoutKeys.h"

#include <array>

namespace {

// Keys of the initial consonants, vowels and final consonants in Unicode order
// (ㄱㄲㄴㄷ...ㅎ, ㅏㅐㅑㅒ...ㅣ, none then ㄱㄲㄳ...ㅎ).
struct Layout {
    std::array<const char*, 19> cho;
    std::array<const char*, 21> jung;
    std::array<const char*, 28> jong;
    // These need no {HAN} in either mode. Digits are listed for Dubeolsik only, so "가1" becomes
    // "rk1" there but "kf{HAN}1" on "3f".
    const char* pTypedAsIs;  ///< characters the layout types as themselves in Hangul mode
};

const Layout kDubeolsik = {
    {"r", "R", "s", "e", "E", "f", "a", "q", "Q", "t", "T", "d", "w", "W", "c", "z", "x", "v", "g"},
    {"k",  "o", "i", "O",  "j",  "p",  "u", "P", "h",  "hk", "ho",
     "hl", "y", "n", "nj", "np", "nl", "b", "m", "ml", "l"},
    {"",   "r",  "R", "rt", "s",  "sw", "sg", "e", "f", "fr", "fa", "fq", "ft", "fx",
     "fv", "fg", "a", "q",  "qt", "t",  "T",  "d", "w", "c",  "z",  "x",  "v",  "g"},
    " 0123456789`-=[]\\;',./~!@#$%^&*()_+|:\"<>?",
};

const Layout kSebeolsikFinal = {
    {"k", "kk", "h", "u", "uu", "y", "i", ";", ";;", "n", "nn", "j", "l", "ll", "o", "0", "'", "p",
     "m"},
    {"f",  "r", "6", "G",  "t",  "c",  "e", "7", "v", "vf", "vr",
     "vd", "4", "b", "bt", "bc", "bd", "5", "g", "8", "d"},
    {"",  "x", "!", "V", "s", "E", "S", "A", "w", "@", "F", "D", "T", "%",
     "$", "R", "z", "3", "X", "q", "2", "a", "#", "Z", "C", "W", "Q", "1"},
    " .,",
};

// Takes only U+AC00 to U+D7A3. Each initial spans 588 syllables, 21 vowels times 28 finals. For 한,
// n is 10588: initial 18, vowel 0 and final 4 give "g", "k" and "s".
std::string SyllableKeys(char16_t syllable, const Layout& layout) {
    const size_t n = syllable - 0xAC00u;
    return std::string(layout.cho[n / 588]) + layout.jung[n % 588 / 28] + layout.jong[n % 28];
}

}  // namespace

std::string KeysToType(const QString& text, const std::string& keyboard) {
    // Any name other than "3f" gets the Dubeolsik table.
    const Layout& layout = keyboard == "3f" ? kSebeolsikFinal : kDubeolsik;
    std::string keys;
    bool bHangul = true;
    for (const QChar c : text) {
        const bool bSyllable = c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
        const bool bAsIs =
            c.unicode() < 0x80 &&
            std::string_view(layout.pTypedAsIs).find(c.toLatin1()) != std::string_view::npos;
        if (!bAsIs && bSyllable != bHangul) {
            keys += "{HAN}";
            bHangul = bSyllable;
        }
        keys += bSyllable ? SyllableKeys(c.unicode(), layout) : std::string(1, c.toLatin1());
    }
    return keys;
}
