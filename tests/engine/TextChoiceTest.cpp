#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "engine/TextChoice.h"
#include "long/longDlg.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "short/SchooseDlg.h"
#include "start/Catalogue.h"
#include "start/Config.h"
#include "testing/DialogDriver.h"
#include "testing/Fakes.h"
#include "testing/StrangeFiles.h"

namespace {

// Answers the next modal run, which must be a message box, and keeps its text.
void KeepMessage(QString& text) {
    QueueModalAnswer([&text](QDialog& box) {
        const auto* pLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        text = pLabel ? pLabel->text() : QStringLiteral("(no message box)");
        box.accept();
    });
}

TEST(TextChoiceTest, NoEntryInEitherListSaysWhereToAddOne) {
    TextGroup kor, eng;
    kor.lastIndex = eng.lastIndex = -1;
    QString text;
    KeepMessage(text);
    const TextSource source{kor, eng, GroupHeader(0), GroupHeader(1), 55};
    EXPECT_EQ(ChooseText<CSchooseDlg>(source), std::nullopt);
    EXPECT_EQ(QueuedModalAnswers(), 0) << "only the message, no empty chooser";
    EXPECT_TRUE(text.contains(QStringLiteral("nrgs.cfg"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("[단문한글]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("[단문영어]"))) << text.toStdString();

    // Where texts can be added, the chooser follows, empty, with its 글 추가.
    const TextSource addable{kor, eng, GroupHeader(0), GroupHeader(1),
                             55,  0,   false,          &ProgramCatalogue()};
    KeepMessage(text);
    bool bShown = false;
    Answer<CChooserDlg>([&](CChooserDlg& dlg) {
        bShown = dlg.GetDlgItem(1010)->isEnabled();
        PressKey(dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(ChooseText<CSchooseDlg>(addable), std::nullopt);
    EXPECT_TRUE(bShown);
    EXPECT_TRUE(text.contains(QString::fromUtf8("글 추가"))) << text.toStdString();
}

// An entry appended at the end of the catalogue lands in the English list; its text decides
// the mode it starts in, not the list.
TEST(TextChoiceTest, TheTextsLanguageDecidesTheInputMode) {
    CTempWorkDir dir;
    dir.Write("mine.nrg", "별 하나에 추억과\n별 하나에 사랑과");
    dir.Write("eng.nrg", ToCp949(QString::fromUtf8("Stars 하나")));
    dir.Write("digits.nrg", "1234");
    dir.Write("callsoul.nrg", "Stars over the hill");
    const ConfigData config = ParseConfig(std::string(kDefaultConfig) +
                                          "mine\r\nmine.nrg\r\neng\r\neng.nrg\r\n"
                                          "digits\r\ndigits.nrg\r\n");
    const TextGroup &kor = config.groups[2], &eng = config.groups[3];
    const TextSource source{kor, eng, GroupHeader(2), GroupHeader(3), 57};
    const struct {
        const char* list;
        int nRow;
        InputMode mode;
    } cases[] = {
        {"English", 5, InputMode::Hangul},  // the Korean text appended at the end
        {"English", 6, InputMode::Alpha},
        {"English", 7, InputMode::Alpha},  // no letters: the list's mode
        {"Korean", 0, InputMode::Hangul},  // the list's mode
    };
    for (const auto& c : cases) {
        const int nList = std::string(c.list) == "Korean" ? 1002 : 1003;
        SetInputMode(c.mode == InputMode::Hangul ? InputMode::Alpha : InputMode::Hangul);
        Answer<CChooserDlg>([&](CChooserDlg& dlg) {
            ListOf(dlg, nList)->setCurrentRow(c.nRow);
            PressKey(dlg, Qt::Key_Return);
        });
        const std::optional<ChosenText> chosen = ChooseText<CLongDlg>(source);
        ASSERT_TRUE(chosen) << c.list << c.nRow;
        EXPECT_EQ(CurrentInputMode(), c.mode) << c.list << c.nRow;
    }
}

struct TextMessage {
    const char* name;
    std::string bytes;  // the file's bytes; none written when null
    bool bWritten;
    size_t nLines;     // lines given, when any
    const char* said;  // part of the message, "" for none
};

// A text that cannot be used is told with its name; one that lost lines is told how many,
// and is still practised.
TEST(TextChoiceTest, TellsTheLearnerOnceWithTheFileName) {
    const TextMessage cases[] = {
        {"Usable", "abc\ndef", true, 2, ""},
        {"Missing", "", false, 0, "찾을 수 없습니다"},
        {"LinesLeftOut", "가\n😀\n✔ 나\n다", true, 2, "2줄은 뺐습니다"},
        {"AllLinesLeftOut", "😀", true, 0, "연습할 줄이 없습니다"},
        {"Binary", std::string("\x00\x01", 2), true, 0, "글자로 된 파일이 아닙니다"},
    };
    for (const TextMessage& c : cases) {
        CTempWorkDir dir;
        if (c.bWritten) dir.Write("글.nrg", c.bytes);
        QString text;
        if (*c.said) KeepMessage(text);
        const int nUnanswered = UnansweredModalRuns();
        const auto lines = LoadPracticeLines("글.nrg", 55);
        EXPECT_EQ(QueuedModalAnswers(), 0) << c.name;
        EXPECT_EQ(UnansweredModalRuns(), nUnanswered) << c.name << ": one message at most";
        EXPECT_EQ(lines ? lines->size() : 0u, c.nLines) << c.name;
        EXPECT_EQ(lines.has_value(), c.nLines > 0) << c.name;
        if (*c.said) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << c.name << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8("글.nrg"))) << c.name;
        }
    }
}

// A FIFO would keep the program waiting for a writer, /dev/zero fill its memory: neither is
// opened for reading, and the learner is told the text cannot be read.
TEST(TextChoiceTest, AFifoOrADeviceIsToldAsUnreadable) {
    for (const StrangeFile kind : kStrangeFiles) {
        CTempWorkDir dir;
        ASSERT_TRUE(MakeStrangeFile(kind, "글.nrg")) << Name(kind);
        QString text;
        KeepMessage(text);
        EXPECT_EQ(LoadPracticeLines("글.nrg", 55), std::nullopt) << Name(kind);
        EXPECT_TRUE(text.contains(QString::fromUtf8("읽을 수 없습니다"))) << text.toStdString();
    }
}

}  // namespace
