// 글 추가 and 글 빼기 in the choosers, driven through the real dialogs in a working folder
// that holds the shipped catalogue.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "engine/AddTextDlg.h"
#include "engine/OwnText.h"
#include "engine/TextChoice.h"
#include "engine/TextReader.h"
#include "long/longDlg.h"
#include "platform/Codec.h"
#include "platform/File.h"
#include "short/SchooseDlg.h"
#include "start/Catalogue.h"
#include "start/Config.h"
#include "testing/DialogDriver.h"
#include "testing/Fakes.h"

namespace {

enum { kAdd = 1010, kRemove = 1011, kText = 1021, kTitle = 1022, kKorean = 1023, kEnglish = 1024 };

std::string FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::string Kor(const char* utf8) { return ToCp949(QString::fromUtf8(utf8)); }

// Answers the next message box (a question: 예) and keeps its text.
void AnswerYes(QString& text) {
    QueueModalAnswer([&text](QDialog& box) {
        text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        auto& msg = static_cast<QMessageBox&>(box);
        QTest::mouseClick(msg.buttons().first(), Qt::LeftButton);
        if (box.isVisible()) box.accept();
    });
}

bool Checked(const CDialog& dlg, int nId) {
    return qobject_cast<QRadioButton*>(dlg.GetDlgItem(nId))->isChecked();
}

class AddTextTest : public ::testing::Test {
protected:
    AddTextTest() { LoadConfig(); }
    CTempWorkDir m_dir;
    const std::string m_before = std::string(kDefaultConfig);
};

// A UTF-8 file with LF line ends, Korean with an emoji and a character of no code page
// 949: listed before saving, left out, stored in UTF-8; its entry goes to the
// Korean list the letters chose, and the catalogue changes by its two lines only.
TEST_F(AddTextTest, FileWithCharactersCodePage949CannotHold) {
    m_dir.Write("src.txt", "별 하나에 추억과 😀\n\n별 하나에 사랑과 𝄞 음악\n");
    CAddTextDlg dlg;
    dlg.m_nKorGroup = 2;
    dlg.m_pCatalogue = &ProgramCatalogue();
    dlg.m_nWrapBytes = 57;
    QString warning;
    Answer<CAddTextDlg>([&](CAddTextDlg& d) {
        EXPECT_TRUE(d.LoadFile(m_dir.Path() + "/src.txt"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.GetDlgItem(kTitle))->text(), "src");
        EXPECT_TRUE(Checked(d, kKorean));
        qobject_cast<QLineEdit*>(d.GetDlgItem(kTitle))->setText(QString::fromUtf8("별 노래"));
        AnswerYes(warning);
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
    });
    dlg.DoModal();
    EXPECT_TRUE(warning.contains(QString::fromUtf8("1번째 줄: 😀"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QString::fromUtf8("3번째 줄: 𝄞"))) << warning.toStdString();
    EXPECT_TRUE(dlg.m_bKorean);
    EXPECT_EQ(dlg.m_strFile, "별_노래.nrg");
    EXPECT_EQ(FileBytes("별_노래.nrg"), "\xEF\xBB\xBF별 하나에 추억과\r\n별 하나에 사랑과 음악");
    std::string expected = m_before;
    expected.insert(expected.find("[\xC0\xE5\xB9\xAE\xBF\xB5\xBE\xEE]"),  // [장문영어]
                    Kor("별 노래") + "\r\n" + Kor("별_노래.nrg") + "\r\n");
    EXPECT_EQ(FileBytes(kConfigFileName), expected);
    ASSERT_EQ(g_longKor.lastIndex, 18);
    EXPECT_EQ(g_longKor.files[18], "별_노래.nrg");
}

// Declining the warning keeps the dialog open and stores nothing; an empty text or title
// is refused with a message.
TEST_F(AddTextTest, NothingIsStoredUntilTheLearnerAgrees) {
    CAddTextDlg dlg;
    dlg.m_nKorGroup = 0;
    dlg.m_pCatalogue = &ProgramCatalogue();
    Answer<CAddTextDlg>([&](CAddTextDlg& d) {
        QString text;
        AnswerYes(text);  // the message box of the empty text has only 확인
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
        EXPECT_TRUE(text.contains(QString::fromUtf8("연습할 줄이 없습니다")));
        qobject_cast<QPlainTextEdit*>(d.GetDlgItem(kText))->setPlainText("Hello 😀");
        EXPECT_TRUE(Checked(d, kEnglish));
        QueueModalAnswer([](QDialog& box) { box.reject(); });  // 아니오
        qobject_cast<QLineEdit*>(d.GetDlgItem(kTitle))->setText("hi");
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        PressKey(d, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(dlg.m_strFile.empty());
    EXPECT_EQ(FileBytes(kConfigFileName), m_before);
    EXPECT_FALSE(QFile::exists("hi.nrg"));
}

// From the short chooser: a pasted text is added and chosen at once, typed in the mode
// its letters ask for; then taken out again, its file renamed aside, and the catalogue is
// as it was.
TEST_F(AddTextTest, ChooserAddsAndRemovesATextOfTheLearners) {
    ICatalogue& catalogue = ProgramCatalogue();
    const TextSource source{catalogue.Group(0),
                            catalogue.Group(1),
                            catalogue.Header(0),
                            catalogue.Header(1),
                            55,
                            0,
                            false,
                            &catalogue};
    Answer<CChooserDlg>([&](CChooserDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(kRemove)->isEnabled());
        Answer<CAddTextDlg>([](CAddTextDlg& a) {
            qobject_cast<QPlainTextEdit*>(a.GetDlgItem(kText))
                ->setPlainText(QString::fromUtf8("가는 말이 고와야\r\n\r\n오는 말이 곱다"));
            EXPECT_EQ(a.focusWidget(), a.GetDlgItem(kText));
            auto* pTitle = qobject_cast<QLineEdit*>(a.GetDlgItem(kTitle));
            pTitle->setText(QString::fromUtf8("내 속담"));
            pTitle->setFocus();
            PressKey(a, Qt::Key_Return);
        });
        QTest::mouseClick(d.GetDlgItem(kAdd), Qt::LeftButton);
        EXPECT_EQ(ListOf(d, 1004)->currentRow(), 2);
        EXPECT_TRUE(d.GetDlgItem(kRemove)->isEnabled());
        PressKey(d, Qt::Key_Return);
    });
    SetInputMode(InputMode::Alpha);
    const std::optional<ChosenText> chosen = ChooseText<CSchooseDlg>(source);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->lines,
              (std::vector<std::string>{Kor("가는 말이 고와야"), Kor("오는 말이 곱다")}));
    EXPECT_EQ(CurrentInputMode(), InputMode::Hangul);
    EXPECT_NE(FileBytes(kConfigFileName), m_before);

    QString question, told;
    Answer<CChooserDlg>([&](CChooserDlg& d) {
        ClickRow(*ListOf(d, 1004), 0);  // a shipped text cannot be taken out
        EXPECT_FALSE(d.GetDlgItem(kRemove)->isEnabled());
        ClickRow(*ListOf(d, 1004), 2);
        AnswerYes(question);
        AnswerYes(told);
        QTest::mouseClick(d.GetDlgItem(kRemove), Qt::LeftButton);
        EXPECT_EQ(ListOf(d, 1004)->count(), 2);
        PressKey(d, Qt::Key_Escape);
    });
    EXPECT_EQ(ChooseText<CSchooseDlg>(source), std::nullopt);
    EXPECT_TRUE(question.contains(QString::fromUtf8("내 속담"))) << question.toStdString();
    EXPECT_EQ(FileBytes(kConfigFileName), m_before);
    EXPECT_FALSE(QFile::exists(QString::fromUtf8("내_속담.nrg")));
    const QStringList aside =
        QDir(m_dir.Path()).entryList({QString::fromUtf8("내_속담-removed-*.nrg")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(told.contains(aside.first())) << told.toStdString();
    EXPECT_EQ(FileBytes(aside.first()), "\xEF\xBB\xBF가는 말이 고와야\r\n오는 말이 곱다");
}

// A file larger than any text to type is refused before it is read, its size named; so is a
// pasted text of that size, at 저장: the window never stops for it.
TEST_F(AddTextTest, ATextTooLargeToTypeIsRefusedWithItsSize) {
    {
        QFile file(m_dir.Path() + "/big.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(16LL * 1024 * 1024));  // sparse
    }
    CAddTextDlg dlg;
    QString told, pasted;
    Answer<CAddTextDlg>([&](CAddTextDlg& d) {
        AnswerYes(told);
        EXPECT_FALSE(d.LoadFile(m_dir.Path() + "/big.txt"));
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(d.GetDlgItem(kText))->toPlainText().isEmpty());
        qobject_cast<QPlainTextEdit*>(d.GetDlgItem(kText))
            ->setPlainText(QString::fromUtf8("가나다 라마바 사아자\n").repeated(40000));  // 1.2 MB
        qobject_cast<QLineEdit*>(d.GetDlgItem(kTitle))->setText("big");
        AnswerYes(pasted);
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        PressKey(d, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(told.contains(QStringLiteral("16.0 MB"))) << told.toStdString();
    EXPECT_TRUE(pasted.contains(QStringLiteral("1.1 MB"))) << pasted.toStdString();
    EXPECT_TRUE(dlg.m_strFile.empty());
    EXPECT_EQ(FileBytes(kConfigFileName), m_before);
}

// Every Hangul syllable of KS X 1001, alone and beside ASCII, as a title and as a text: added
// with 글 추가, listed by the catalogue read afresh and read by the text reader, each comes
// back exactly as typed. (Some 345 of them are code page 949 bytes that are also UTF-8.)
TEST(OwnTextRoundTripTest, EveryHangulSyllableOfKsX1001ReadsBackAsTyped) {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    QTemporaryDir dir((shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) +
                      QStringLiteral("/nrgs-syllables-XXXXXX"));  // thousands of synced saves
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    std::vector<QString> syllables;
    for (int nLead = 0xB0; nLead <= 0xC8; ++nLead) {
        for (int nTrail = 0xA1; nTrail <= 0xFE; ++nTrail) {
            const QString s = FromCp949(std::string{char(nLead), char(nTrail)});
            if (s.size() == 1 && s[0] >= QChar(0xAC00) && s[0] <= QChar(0xD7A3))
                syllables.push_back(s);
        }
    }
    ASSERT_EQ(syllables.size(), 2350u);
    QStringList wrong;
    for (const QString& s : syllables) {
        for (const bool bAscii : {false, true}) {
            const QString title = bAscii ? "a" + s + " 1" : s;
            const QStringList lines = bAscii ? QStringList{s + " ok", "1 " + s} : QStringList{s};
            ASSERT_TRUE(ReplaceFile(kConfigFileName, std::string(kDefaultConfig)));
            ASSERT_TRUE(LoadConfig());
            CAddTextDlg dlg;
            dlg.m_pCatalogue = &ProgramCatalogue();
            Answer<CAddTextDlg>([&](CAddTextDlg& d) {
                qobject_cast<QPlainTextEdit*>(d.GetDlgItem(kText))->setPlainText(lines.join('\n'));
                qobject_cast<QLineEdit*>(d.GetDlgItem(kTitle))->setText(title);
                QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
            });
            dlg.DoModal();
            ASSERT_TRUE(LoadConfig());  // as the next start reads it
            const TextGroup& group = dlg.m_bKorean ? g_shortKor : g_shortEng;
            QStringList read;
            for (const std::string& line :
                 ReadPracticeText(group.files[size_t(group.lastIndex)], 1000).lines)
                read << FromCp949(line);
            if (group.lastIndex < 0 || FromCp949(group.titles[size_t(group.lastIndex)]) != title ||
                group.files[size_t(group.lastIndex)] != dlg.m_strFile || read != lines) {
                wrong << title;
            }
            QFile::remove(QString::fromStdString(dlg.m_strFile));
        }
    }
    QDir::setCurrent(old);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " read back otherwise, among them "
                                 << wrong.mid(0, 20).join(' ').toStdString();
}

}  // namespace
