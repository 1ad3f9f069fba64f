// The typing field driven by key events, read back as the screens read it: code page 949
// text after each key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QTest>

#include "KeyScript.h"
#include "platform/Codec.h"
#include "platform/InputMethodNote.h"
#include "platform/InputMode.h"
#include "platform/InputModeMark.h"
#include "platform/TypingField.h"

namespace {

class TypingFieldTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    static void Restore() {
        SetInputMode(InputMode::Hangul);
        SetHangulLayout("2");
        CTypingField::SetSystemInputMethod(false);
    }
};

std::string Utf8(const std::string& cp949) { return FromCp949(cp949).toStdString(); }

// The field's text after each key of the script, '|' between; starts in Hangul mode.
std::string TextAfterEachKey(const char* keyboard, std::string_view keys) {
    SetHangulLayout(keyboard);
    SetInputMode(InputMode::Hangul);
    CTypingField field(nullptr);
    std::string trace;
    bool bFirst = true;
    PressKeys(field, keys, [&] {
        trace += (bFirst ? "" : "|") + Utf8(field.GetText());
        bFirst = false;
    });
    return trace;
}

std::string TextAfterKeys(const char* keyboard, std::string_view keys) {
    SetHangulLayout(keyboard);
    SetInputMode(InputMode::Hangul);
    CTypingField field(nullptr);
    PressKeys(field, keys);
    return Utf8(field.GetText());
}

struct TraceRow {
    const char* keyboard;
    const char* keys;
    const char* after;  ///< the text after each key
};

TEST_F(TypingFieldTest, ComposesAndEditsKeyByKey) {
    const TraceRow rows[] = {
        // The syllable under composition changes in place; the 도깨비불 moves a final on.
        {"2", "gksrmf", "ㅎ|하|한|한ㄱ|한그|한글"},
        {"2", "gkska", "ㅎ|하|한|하나|하남"},
        {"2", "ekfrdms", "ㄷ|다|달|닭|닭ㅇ|닭으|닭은"},
        {"2", "dkswdk", "ㅇ|아|안|앉|앉ㅇ|앉아"},
        {"2", "dmlwk", "ㅇ|으|의|읮|의자"},
        {"2", "dhoa", "ㅇ|오|왜|왬"},
        {"2", "Rk", "ㄲ|까"},
        {"2", "dOdP", "ㅇ|얘|얭|얘예"},
        // Backspace takes jamo off the syllable under composition, then whole characters.
        {"2", "gksrmf{BS}{BS}{BS}{BS}", "ㅎ|하|한|한ㄱ|한그|한글|한그|한ㄱ|한|"},
        {"2", "dhk{BS}{BS}{BS}", "ㅇ|오|와|오|ㅇ|"},
        {"2", "ak1{BS}{BS}{BS}", "ㅁ|마|마1|마||"},
        // Space, digits and punctuation finish the syllable and follow it.
        {"2", "gk gk1gk.", "ㅎ|하|하 |하 ㅎ|하 하|하 하1|하 하1ㅎ|하 하1하|하 하1하."},
        {"2", "gk{CR}", "ㅎ|하|하\r"},
        // The mode toggles finish the syllable; left Alt is no toggle.
        {"2", "gk{HAN}a{HAN}s", "ㅎ|하|하|하a|하a|하aㄴ"},
        {"2", "gk{S-SPC}a{S-SPC}s", "ㅎ|하|하|하a|하a|하aㄴ"},
        {"2", "gk{ALTGR}a{ALTGR}s", "ㅎ|하|하|하a|하a|하aㄴ"},
        {"2", "gk{RALT}a{RALT}s", "ㅎ|하|하|하a|하a|하aㄴ"},
        {"2", "gk{HAN}{HAN}s", "ㅎ|하|하|하|하ㄴ"},
        {"2", "gk{LALT}s", "ㅎ|하|하|한"},
        // Clipboard, undo and caret keys do nothing, not even finish the syllable.
        {"2", "gk{C-c}{C-v}{C-x}{C-z}{S-DEL}{C-INS}{S-INS}{A-BS}{LEFT}{HOME}s",
         "ㅎ|하|하|하|하|하|하|하|하|하|하|하|한"},
        // CapsLock changes nothing in Hangul mode; Shift still doubles.
        {"2", "{CAPS}gksrmf", "ㅎ|하|한|한ㄱ|한그|한글"},
        {"2", "{CAPS}Rk", "ㄲ|까"},
        // Alphanumeric mode types what the key gives, CapsLock included.
        {"2", "{EN}Ab1!", "A|Ab|Ab1|Ab1!"},
        {"2", "{EN}{CAPS}Ab", "a|aB"},
        {"2", "{EN}ab{BS}{CR}", "a|ab|a|a\r"},
        // Sebeolsik: initials, vowels and finals on their own keys.
        {"3f", "kfs", "ㄱ|가|간"},
        {"3f", "kkf", "ㄱ|ㄲ|까"},
        {"3f", "ufwx", "ㄷ|다|달|닭"},
        {"3f", "kf.", "ㄱ|가|가."},
        // A vowel alone is a compatibility jamo; with a final but no initial it is no
        // character code page 949 holds.
        {"3f", "fsk", "ㅏ|?|?ㄱ"},
        {"39", "kf1", "ㄱ|가|갛"},
    };
    for (const TraceRow& row : rows) {
        EXPECT_EQ(TextAfterEachKey(row.keyboard, row.keys), row.after)
            << row.keyboard << " " << row.keys;
    }
}

TEST_F(TypingFieldTest, TypesSentences) {
    const struct {
        const char* keys;
        const char* text;
    } rows[] = {
        {"RkEkQkTkWkdOdP", "까따빠싸짜얘예"},
        {"dkssudgktpdy, 123 rkskek!", "안녕하세요, 123 가나다!"},
        {"{HAN}Hello, {HAN}dkssud? (1+1=2)", "Hello, 안녕? (1+1=2)"},
    };
    for (const auto& row : rows) EXPECT_EQ(TextAfterKeys("2", row.keys), row.text) << row.keys;
}

TEST_F(TypingFieldTest, ComposesFromWhereTheKeySitsWhateverTheLayout) {
    const struct {
        const char* name;
        InputMode mode;
        int nQtKey;
        unsigned nXKeyCode;
        bool bShift;
        const char* keyText;
        const char* text;
    } rows[] = {
        {"AZERTY key at the place of q", InputMode::Hangul, Qt::Key_A, 24, false, "a", "ㅂ"},
        {"Shift at the place of r", InputMode::Hangul, Qt::Key_R, 27, true, "R", "ㄲ"},
        {"CapsLock on", InputMode::Hangul, Qt::Key_A, 38, false, "A", "ㅁ"},
        {"Cyrillic layout at the place of g", InputMode::Hangul, 0x41f, 42, false, "п", "ㅎ"},
        {"Dvorak key at the place of k", InputMode::Hangul, Qt::Key_T, 45, false, "t", "ㅏ"},
        {"Shift at the place of 1", InputMode::Hangul, Qt::Key_Exclam, 10, true, "!", "!"},
        {"keypad digit", InputMode::Hangul, Qt::Key_1, 87, false, "1", "1"},
        {"AZERTY in alphanumeric mode", InputMode::Alpha, Qt::Key_A, 24, false, "a", "a"},
        {"CapsLock in alphanumeric mode", InputMode::Alpha, Qt::Key_A, 38, false, "A", "A"},
        {"a letter code page 949 lacks", InputMode::Alpha, Qt::Key_E, 26, false, "ė", "?"},
        {"a character beyond 16 bits", InputMode::Alpha, Qt::Key_E, 26, false, "😀", "?"},
    };
    for (const auto& row : rows) {
        SetInputMode(row.mode);
        CTypingField field(nullptr);
        PressNativeKey(field, row.nQtKey, row.nXKeyCode, row.bShift,
                       QString::fromUtf8(row.keyText));
        EXPECT_EQ(field.GetText(), ToCp949(QString::fromUtf8(row.text))) << row.name;
    }
}

void SendKey(QWidget& widget, QEvent::Type type, Qt::Key key, unsigned nXKeyCode,
             const char* text) {
    QKeyEvent event(type, key, Qt::NoModifier, nXKeyCode, 0, 0, QString::fromUtf8(text));
    QApplication::sendEvent(&widget, &event);
}

TEST_F(TypingFieldTest, RightAltTogglesWhenReleasedWithNoKeyPressedMeanwhile) {
    // Held for another key (AltGr+Q gives @ on a German layout): that key, no toggle.
    SetInputMode(InputMode::Alpha);
    CTypingField field(nullptr);
    SendKey(field, QEvent::KeyPress, Qt::Key_AltGr, 108, "");
    SendKey(field, QEvent::KeyPress, Qt::Key_At, 24, "@");
    SendKey(field, QEvent::KeyRelease, Qt::Key_At, 24, "@");
    SendKey(field, QEvent::KeyRelease, Qt::Key_AltGr, 108, "");
    EXPECT_EQ(CurrentInputMode(), InputMode::Alpha);
    EXPECT_EQ(field.GetText(), "@");

    // A key typed before it and let go while it is down does not stop the toggle.
    SendKey(field, QEvent::KeyPress, Qt::Key_B, 56, "b");
    SendKey(field, QEvent::KeyPress, Qt::Key_Alt, 108, "");
    SendKey(field, QEvent::KeyRelease, Qt::Key_B, 56, "b");
    SendKey(field, QEvent::KeyRelease, Qt::Key_Alt, 108, "");
    EXPECT_EQ(CurrentInputMode(), InputMode::Hangul);
    EXPECT_EQ(field.GetText(), "@b");
}

TEST_F(TypingFieldTest, ModifiedFlagClearAndSetText) {
    CTypingField field(nullptr);
    PressKeys(field, "gks");
    EXPECT_TRUE(field.GetModify());
    field.SetModify(false);
    PressKeys(field, "k");
    EXPECT_TRUE(field.GetModify());
    EXPECT_EQ(Utf8(field.GetText()), "하나");

    // Clearing drops the syllable under composition for good.
    field.SelectAllAndClear();
    EXPECT_EQ(field.GetText(), "");
    PressKeys(field, "k");
    EXPECT_EQ(Utf8(field.GetText()), "ㅏ");

    field.SetText("ab\xC7\xD1");
    EXPECT_EQ(Utf8(field.GetText()), "ab한");
    PressKeys(field, "{BS}");
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(TypingFieldTest, LosingTheFocusOrSwitchingModeFinishesTheSyllable) {
    CTypingField field(nullptr);
    PressKeys(field, "gk");
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&field, &focusOut);
    PressKeys(field, "s");
    EXPECT_EQ(Utf8(field.GetText()), "하ㄴ");

    PressKeys(field, "k");
    SetInputMode(InputMode::Alpha);  // as a practice screen does when it loads an English text
    PressKeys(field, "s");
    EXPECT_EQ(Utf8(field.GetText()), "하나s");
}

// Counts the clicks that reach a practice screen.
class CClickCounter : public QWidget {
public:
    int m_nClicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++m_nClicks; }
};

TEST_F(TypingFieldTest, ClickKeepsTheCaretAtTheEndAndStaysInTheField) {
    CClickCounter screen;
    screen.resize(600, 380);
    auto* pField = new CTypingField(&screen);
    pField->Create(QRect(75, 105, 445, 16));
    screen.show();
    pField->SetText("abc");
    QTest::mouseClick(pField, Qt::LeftButton, Qt::NoModifier, QPoint(4, 8));
    SetInputMode(InputMode::Alpha);
    PressKeys(*pField, "d");
    EXPECT_EQ(pField->GetText(), "abcd");
    EXPECT_EQ(screen.m_nClicks, 0);
}

void SendInputMethodEvent(QWidget& field, const char* commit, const char* preedit, int nFrom = 0,
                          int nLength = 0) {
    QInputMethodEvent event(QString::fromUtf8(preedit), {});
    event.setCommitString(QString::fromUtf8(commit), nFrom, nLength);
    QApplication::sendEvent(&field, &event);
}

TEST_F(TypingFieldTest, SystemInputMethodPreeditTakesThePlaceOfTheComposition) {
    CTypingField::SetSystemInputMethod(true);
    CTypingField field(nullptr);
    EXPECT_TRUE(field.testAttribute(Qt::WA_InputMethodEnabled));
    const struct {
        const char* commit;
        const char* preedit;
        int nFrom, nLength;
        const char* text;
    } rows[] = {
        {"", "ㅎ", 0, 0, "ㅎ"},    {"", "한", 0, 0, "한"},    {"하", "나", 0, 0, "하나"},
        {"나", "", 0, 0, "하나"},  {"다", "", -1, 1, "하다"}, {"", "ㄱ", 0, 0, "하다ㄱ"},
        {"가", "", -2, 1, "가다"},
    };
    for (const auto& row : rows) {
        SendInputMethodEvent(field, row.commit, row.preedit, row.nFrom, row.nLength);
        EXPECT_EQ(Utf8(field.GetText()), row.text) << row.commit << "/" << row.preedit;
    }
    // Keys the input method lets through are typed as they come.
    PressKeys(field, "a");
    EXPECT_EQ(Utf8(field.GetText()), "가다a");
}

TEST_F(TypingFieldTest, WithoutSystemInputMethodTheFieldDeclinesItsEvents) {
    CTypingField field(nullptr);
    EXPECT_FALSE(field.testAttribute(Qt::WA_InputMethodEnabled));
    SendInputMethodEvent(field, "가", "나");
    EXPECT_EQ(field.GetText(), "");
}

// Columns of the field's picture that hold any dark pixel.
std::vector<int> InkColumns(const QImage& picture) {
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

QImage Picture(CTypingField& field) {
    QImage picture(field.size(), QImage::Format_RGB32);
    field.render(&picture);
    return picture;
}

TEST_F(TypingFieldTest, DrawsEightPixelsPerByteFromTheLeftEdgeAndNeverScrolls) {
    QWidget screen;
    auto* pField = new CTypingField(&screen);
    pField->Create(QRect(0, 0, 445, 16));
    pField->SetDefaultCharFormat();
    // A character after a syllable takes the cell 16 to 24 pixels in.
    pField->SetText(ToCp949(QStringLiteral("가W")));
    const QImage shortText = Picture(*pField);
    const std::vector<int> ink = InkColumns(shortText);
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.front(), 16);
    EXPECT_GE(ink.back(), 16);
    EXPECT_LT(ink.back(), 24);
    // However long the text grows, its start stays where it was.
    pField->SetText(ToCp949(QStringLiteral("가W") + QString(70, QChar('a'))));
    EXPECT_EQ(Picture(*pField).copy(0, 0, 24, 16), shortText.copy(0, 0, 24, 16));

    // The syllable under composition is underlined, and only it.
    pField->SetText("a");
    PressKeys(*pField, "gk");
    const QImage composing = Picture(*pField);
    for (int x = 0; x < 24; ++x) EXPECT_EQ(qGray(composing.pixel(x, 15)) < 128, x >= 8) << x;
}

}  // namespace

// Beside a field that takes the keys, its mode: 한 or A as the mode changes; no mark while the
// field is hidden or another row takes the keys, none when a system input method composes.
TEST_F(TypingFieldTest, ShowsItsInputModeBesideIt) {
    QWidget screen;
    auto* pField = new CTypingField(&screen);
    pField->Create(QRect(100, 100, 240, 16));
    screen.show();
    const CInputModeMark* pMark = pField->ModeMark();
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(pMark->isVisible());
    EXPECT_EQ(pMark->Text(), QString::fromUtf8("한"));
    SetInputMode(InputMode::Alpha);
    EXPECT_EQ(pMark->Text(), QStringLiteral("A"));
    pField->SetTakesFocus(false);
    EXPECT_FALSE(pMark->isVisible());
    pField->SetTakesFocus(true);
    pField->setVisible(false);
    EXPECT_FALSE(pMark->isVisible());

    CTypingField::SetSystemInputMethod(true);
    auto* pImField = new CTypingField(&screen);
    pImField->Create(QRect(100, 200, 240, 16));
    EXPECT_EQ(pImField->ModeMark(), nullptr);
}

// While a system input method runs, the first field opened says once that it composes by
// itself; its first key puts the note away, and no later field says it again, nor a later
// run once the settings remember it.
TEST_F(TypingFieldTest, NotesOnceThatItComposesWhateverTheInputMethodShows) {
    const auto running = CInputMethodNote::g_running;
    CInputMethodNote::g_running = [] { return true; };
    CInputMethodNote::SetShown(false);
    int nRemembered = 0;
    CInputMethodNote::g_onShown = [&] { ++nRemembered; };
    QWidget screen;
    auto* pField = new CTypingField(&screen);
    pField->Create(QRect(100, 100, 240, 16));
    screen.show();
    const auto notes = [&] { return screen.findChildren<CInputMethodNote*>().size(); };
    EXPECT_EQ(notes(), 1);
    QTest::keyClick(pField, Qt::Key_G);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(notes(), 0);
    QWidget other;
    (new CTypingField(&other))->Create(QRect(100, 100, 240, 16));
    EXPECT_EQ(other.findChildren<CInputMethodNote*>().size(), 0u);
    EXPECT_EQ(nRemembered, 1);
    CInputMethodNote::SetShown(true);  // as a later run starts
    QWidget later;
    (new CTypingField(&later))->Create(QRect(100, 100, 240, 16));
    EXPECT_EQ(later.findChildren<CInputMethodNote*>().size(), 0u);
    CInputMethodNote::g_onShown = nullptr;
    CInputMethodNote::g_running = running;
}

// Through a system input method, Hangul arriving first in an English text's field says to
// switch the input method; letters of the text's script, or later ones, say nothing.
TEST_F(TypingFieldTest, HangulFirstInAnEnglishTextSaysToSwitchTheInputMethod) {
    CTypingField::SetSystemInputMethod(true);
    const struct {
        InputMode mode;
        const char* first;   ///< the first pre-edit
        const char* second;  ///< a commit after it
        bool bNote;
    } rows[] = {
        {InputMode::Alpha, "ㅎ", "", true},  {InputMode::Alpha, "", "하", true},
        {InputMode::Alpha, "a", "", false},  {InputMode::Hangul, "ㅎ", "", false},
        {InputMode::Hangul, "a", "", false},  // a Korean text may begin with Latin letters
    };
    for (const auto& row : rows) {
        SetInputMode(row.mode);
        QWidget screen;
        auto* pField = new CTypingField(&screen);
        pField->Create(QRect(100, 100, 240, 16));
        SendInputMethodEvent(*pField, "", row.first, 0, 0);
        SendInputMethodEvent(*pField, row.second, "", 0, 0);
        const auto notes = screen.findChildren<CInputMethodNote*>();
        ASSERT_EQ(notes.size(), row.bNote ? 1 : 0) << row.first << row.second;
        if (row.bNote) {
            EXPECT_TRUE(
                notes[0]->accessibleName().contains(QString::fromUtf8("영문으로 바꾸세요")));
        }
    }
    // Once the field holds a letter, what follows is no text's first.
    SetInputMode(InputMode::Alpha);
    QWidget screen;
    auto* pField = new CTypingField(&screen);
    pField->Create(QRect(100, 100, 240, 16));
    SendInputMethodEvent(*pField, "a", "", 0, 0);
    SendInputMethodEvent(*pField, "", "ㅎ", 0, 0);
    EXPECT_TRUE(screen.findChildren<CInputMethodNote*>().isEmpty());
}
