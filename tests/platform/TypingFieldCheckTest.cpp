// The typing field under the check step, one key per tick, as a practice screen runs it:
// typed right, every line of a sample holding all Hangul syllables of KS X 1001 ends as
// the field's text without one error mark; one wrong jamo gives one mark, under it.
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <vector>

#include "KeyScript.h"
#include "LayoutKeys.h"
#include "engine/CheckStep.h"
#include "platform/Codec.h"
#include "platform/InputMode.h"
#include "platform/TypingField.h"
#include "short/ShortLayout.h"

namespace {

// A practice screen reduced to its check step over one field and one line.
class CFieldCheck {
public:
    CFieldCheck(CTypingField& field, std::string line)
        : m_field(field), m_strLine(std::move(line)) {}

    /// One tick; the nMarkX of the mark it found, recorded as the next paint would.
    std::optional<int> Tick() {
        const std::string text = m_field.GetText();
        m_field.SetModify(false);
        m_bFinished = m_bFinished || m_step.Run(text, m_strLine, 1).bFinished;
        if (m_step.PaintRequest() != kPaintMark) return std::nullopt;
        const int nMarkX = m_step.MarkX();
        m_step.RecordMark();
        return nMarkX;
    }
    bool Finished() const { return m_bFinished; }

private:
    CCheckStep m_step{kShortLayout.marks};
    CTypingField& m_field;
    const std::string m_strLine;
    bool m_bFinished = false;
};

struct Typed {
    std::string text;        ///< the field's text at the end, code page 949
    std::vector<int> marks;  ///< nMarkX of every mark
    bool bFinished = false;
};

// Types `typed` on the layout, one key per tick, while the check step expects `line`.
Typed TypeUnderCheck(const QString& line, const QString& typed, const std::string& keyboard) {
    SetHangulLayout(keyboard);
    SetInputMode(InputMode::Hangul);
    CTypingField field(nullptr);
    CFieldCheck check(field, ToCp949(line));
    Typed result;
    PressKeys(field, KeysToType(typed, keyboard), [&] {
        if (const std::optional<int> nMarkX = check.Tick()) result.marks.push_back(*nMarkX);
    });
    result.text = field.GetText();
    result.bFinished = check.Finished();
    return result;
}

// Every Hangul syllable of KS X 1001: code page 949 lead bytes 0xB0-0xC8, trail 0xA1-0xFE.
QString AllKsSyllables() {
    QString syllables;
    for (int lead = 0xB0; lead <= 0xC8; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            syllables += FromCp949(std::string{static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    return syllables;
}

// Lines of about 20 syllables, in words of 1 to 4 syllables, some ending in
// punctuation or digits; every nStep-th syllable only.
std::vector<QString> SyllableLines(int nStep, const std::vector<QString>& endings) {
    const QString all = AllKsSyllables();
    const int wordLengths[] = {2, 3, 1, 4, 2, 3};
    std::vector<QString> lines(1);
    int nWord = 0, nInWord = 0, nInLine = 0;
    for (qsizetype i = 0; i < all.size(); i += nStep) {
        lines.back() += all[i];
        if (++nInWord < wordLengths[nWord % 6]) continue;
        nInWord = 0;
        ++nWord;
        if (++nInLine < 7) {
            lines.back() += ' ';
            continue;
        }
        lines.back() += endings[lines.size() % endings.size()];
        lines.emplace_back();
        nInLine = 0;
    }
    return lines;
}

class TypingFieldCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetInputMode(InputMode::Hangul);
        SetHangulLayout("2");
    }

    static void ExpectTypedWithoutMarks(const std::vector<QString>& lines,
                                        const std::string& keyboard) {
        for (const QString& line : lines) {
            const Typed typed = TypeUnderCheck(line, line, keyboard);
            EXPECT_EQ(FromCp949(typed.text), line);
            EXPECT_TRUE(typed.marks.empty())
                << line.toStdString() << ": mark at " << typed.marks.front();
            EXPECT_FALSE(typed.bFinished) << line.toStdString();
        }
    }
};

TEST_F(TypingFieldCheckTest, EveryKsSyllableTypedOnDubeolsikGivesTheLineAndNoMark) {
    std::vector<QString> lines = SyllableLines(1, {"", ".", ", 12", "? 3", "!", " (45)"});
    int nSyllables = 0;
    for (const QString& line : lines) {
        for (QChar c : line) nSyllables += c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
    }
    ASSERT_EQ(nSyllables, 2350);
    lines.push_back(QStringLiteral("The quick brown fox jumps over the lazy dog."));
    lines.push_back(QStringLiteral("Pack my box with five dozen liquor jugs! 1234567890"));
    lines.push_back(QStringLiteral("Qt 6.4를 쓰면 Hangul과 English를 섞어 씁니다."));
    ExpectTypedWithoutMarks(lines, "2");
}

TEST_F(TypingFieldCheckTest, KsSyllablesTypedOnSebeolsikGiveTheLineAndNoMark) {
    std::vector<QString> lines = SyllableLines(7, {"", ".", ","});
    lines.push_back(QStringLiteral("닭고기를 먹었습니다. 꽃밭에 앉아, 읽었다."));
    ExpectTypedWithoutMarks(lines, "3f");
}

TEST_F(TypingFieldCheckTest, OneWrongJamoGivesOneMarkUnderItsCharacter) {
    const struct {
        const char16_t* line;
        int nAt;             ///< the character typed wrong
        const char16_t* as;  ///< what was typed there
    } rows[] = {
        {u"한글 연습", 1, u"굴"},        // vowel, before a space
        {u"가나다라 마바사", 2, u"타"},  // initial
        {u"닭고기를 먹자", 0, u"닳"},    // compound final
        {u"의자에 앉아", 1, u"지"},      // vowel, in the middle of a word
        {u"hello world", 4, u"p"},      {u"값은 100원", 4, u"9"},
    };
    for (const auto& row : rows) {
        const QString line = QString::fromUtf16(row.line);
        QString typedText = line;
        typedText.replace(row.nAt, 1, QString::fromUtf16(row.as));
        const Typed typed = TypeUnderCheck(line, typedText, "2");
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(FromCp949(typed.text), typedText);
        ASSERT_EQ(typed.marks.size(), 1u);
        // The 5-pixel ring lies within the wrong character's cell.
        const int nByte = static_cast<int>(ToCp949(line.left(row.nAt)).size());
        const int nWidth = static_cast<int>(ToCp949(line.mid(row.nAt, 1)).size());
        EXPECT_GE(typed.marks[0], 8 * nByte);
        EXPECT_LE(typed.marks[0] + 5, 8 * (nByte + nWidth));
    }
}

}  // namespace
