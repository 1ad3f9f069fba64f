#include "keyboard/KeyLayout.h"

#include <algorithm>
#include <cstring>

#include "keyboard/KeyPlace.h"

namespace {

// What a jamo key is for: dubeolsik consonants serve as initial and final alike.
enum Role { kInitial, kVowel, kFinal, kConsonant };

struct JamoRun {
    const char* pKeys;
    const char16_t* pJamo;
    Role role;
};

}  // namespace

struct LayoutTable {
    const char* pId;
    JamoRun runs[3];
    const char* pSymbolKeys;   ///< keys that give another character than their own
    const char16_t* pSymbols;  ///< ... and the characters they give
};

namespace {

// Every key that gives a jamo, by role, as libhangul's keyboards place them.
const LayoutTable kTables[] = {
    {"en", {}, "", u""},
    {"2",
     {{"qwertasdfgzxcvQWERT", u"ㅂㅈㄷㄱㅅㅁㄴㅇㄹㅎㅋㅌㅊㅍㅃㅉㄸㄲㅆ", kConsonant},
      {"yuiophjklbnmOP", u"ㅛㅕㅑㅐㅔㅗㅓㅏㅣㅠㅜㅡㅒㅖ", kVowel},
      {"", u"", kFinal}},
     "",
     u""},
    {"3f",
     {{"khuyi;njlo0'pm", u"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ", kInitial},
      {"fr6Gtce7v4b5g8d/9", u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅛㅜㅠㅡㅢㅣㅗㅜ", kVowel},
      {"x!VsESAw@FDT%$Rz3Xq2a#ZCWQ1", u"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ",
       kFinal}},
     "\"&()*-:<=>?BHIJKLMNOPUY[\\]^_`{|}~",
     u"·“'~”)4,>.!?07123\"-8965(:<=;*%\\/※"},
    {"39",
     {{"khuyi;njlo0'pm", u"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ", kInitial},
      {"fr6Rtce7v4b5g8d/9", u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅛㅜㅠㅡㅢㅣㅗㅜ", kVowel},
      {"xFsSAwDCVz3Xq2a!ZEWQ1", u"ㄱㄲㄴㄶㄷㄹㄺㄻㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ", kFinal}},
     "<>BGHIJKLMNOPTUY",
     u"23!/'8456109>;7<"},
};

// Compound jamo followed by the two simple ones they are typed as where no key gives them.
constexpr std::u16string_view kCompounds =
    u"ㄲㄱㄱㄸㄷㄷㅃㅂㅂㅆㅅㅅㅉㅈㅈㄳㄱㅅㄵㄴㅈㄶㄴㅎㄺㄹㄱㄻㄹㅁㄼㄹㅂ"
    u"ㄽㄹㅅㄾㄹㅌㄿㄹㅍㅀㄹㅎㅄㅂㅅㅘㅗㅏㅙㅗㅐㅚㅗㅣㅝㅜㅓㅞㅜㅔㅟㅜㅣㅢㅡㅣ";
constexpr std::u16string_view kInitials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr std::u16string_view kVowels = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr std::u16string_view kFinals =
    u"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";  // after "none"
constexpr char16_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3;

bool Serves(Role keyRole, int nRole) {
    return keyRole == nRole || (keyRole == kConsonant && (nRole == kInitial || nRole == kFinal));
}

}  // namespace

QString LayoutName(const std::string& id) {
    if (id == "en") return QStringLiteral("English");
    if (id == "3f") return QString::fromUtf8("세벌식 최종");
    if (id == "39") return QString::fromUtf8("세벌식 390");
    return QString::fromUtf8("두벌식");
}

CKeyLayout CKeyLayout::English() { return CKeyLayout(kTables[0]); }

CKeyLayout CKeyLayout::Hangul(const std::string& id) {
    for (const LayoutTable& table : kTables) {
        if (table.pId == id && id != "en") return CKeyLayout(table);
    }
    return CKeyLayout(kTables[1]);
}

CKeyLayout CKeyLayout::Of(const std::string& id) { return id == "en" ? English() : Hangul(id); }

bool CKeyLayout::Knows(const std::string& id) {
    return std::any_of(std::begin(kTables), std::end(kTables),
                       [&id](const LayoutTable& table) { return table.pId == id; });
}

CKeyLayout::CKeyLayout(const LayoutTable& table) : m_strId(table.pId), m_pTable(&table) {
    for (char c = ' '; c < 0x7F; ++c) m_legends[size_t(c)] = QChar(c);
    for (size_t i = 0; table.pSymbolKeys[i]; ++i)
        m_legends[size_t(table.pSymbolKeys[i])] = QChar(table.pSymbols[i]);
    for (const JamoRun& run : table.runs) {
        for (size_t i = 0; run.pKeys && run.pKeys[i]; ++i) {
            m_legends[size_t(run.pKeys[i])] = QChar(run.pJamo[i]);
            m_finals.set(size_t(run.pKeys[i]), run.role == kFinal);
        }
    }
    // A shifted letter with nothing of its own gives what the letter gives (dubeolsik's Shift+A is
    // ㅁ).
    for (char c = 'A'; c <= 'Z' && IsHangul(); ++c) {
        if (m_legends[size_t(c)] == QChar(c))
            m_legends[size_t(c)] = m_legends[size_t(c - 'A' + 'a')];
    }
}

const QString& CKeyLayout::Legend(char key) const {
    static const QString none;
    return key > 0 ? m_legends[size_t(key)] : none;
}

bool CKeyLayout::IsJamo(char key) const {
    const QString& legend = Legend(key);
    return legend.size() == 1 && legend[0].unicode() >= 0x3131 && legend[0].unicode() <= 0x3163;
}

bool CKeyLayout::KeysOf(QStringView word, std::string& keys) const {
    for (const QChar c : word) {
        if (IsHangul() ? !KeysOfSyllable(c.unicode(), keys)
                       : !PlaceOf(c.toLatin1()) || c.unicode() >= 0x80)
            return false;
        if (!IsHangul()) keys += c.toLatin1();
    }
    return true;
}

bool CKeyLayout::KeysOfSyllable(char16_t syllable, std::string& keys) const {
    if (syllable < kFirstSyllable || syllable > kLastSyllable) return false;
    const int n = syllable - kFirstSyllable;
    const int nFinal = n % 28;
    return KeysOfJamo(kInitials[size_t(n / 588)], kInitial, keys) &&
           KeysOfJamo(kVowels[size_t(n % 588 / 28)], kVowel, keys) &&
           (nFinal == 0 || KeysOfJamo(kFinals[size_t(nFinal - 1)], kFinal, keys));
}

// Sebeolsik gives ㅗ and ㅜ a second key each for compound vowels (ㅘ is / then f): in a
// compound the last key giving a jamo is taken, which on other layouts is its only one.
bool CKeyLayout::KeysOfJamo(char16_t jamo, int nRole, std::string& keys, bool bInCompound) const {
    for (const JamoRun& run : m_pTable->runs) {
        if (!run.pKeys || !Serves(run.role, nRole)) continue;
        const std::u16string_view jamos(run.pJamo);
        if (const auto at = bInCompound ? jamos.rfind(jamo) : jamos.find(jamo);
            at != std::u16string_view::npos) {
            keys += run.pKeys[at];
            return true;
        }
    }
    for (size_t i = 0; i < kCompounds.size(); i += 3) {
        if (kCompounds[i] == jamo)
            return KeysOfJamo(kCompounds[i + 1], nRole, keys, true) &&
                   KeysOfJamo(kCompounds[i + 2], nRole, keys);
    }
    return false;
}
