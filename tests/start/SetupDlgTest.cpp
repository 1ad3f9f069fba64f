#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "start/Config.h"
#include "start/SetupDlg.h"
#include "testing/DialogAnswers.h"
#include "testing/DialogDriver.h"
#include "testing/Fakes.h"

namespace {

QLineEdit& RepeatField(CSetupDlg& dlg) { return *qobject_cast<QLineEdit*>(dlg.GetDlgItem(1001)); }
QCheckBox& SoundBox(CSetupDlg& dlg) { return *qobject_cast<QCheckBox*>(dlg.GetDlgItem(1000)); }

// Clears the repeat field the way a user does, and types into it.
void Retype(CSetupDlg& dlg, const char* text) {
    QLineEdit& field = RepeatField(dlg);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_End);
    while (!field.text().isEmpty()) QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, QString::fromLatin1(text));
}

TEST(SetupDlgTest, ShowsTheSettingsAndConfirmsWhatWasTyped) {
    CSetupDlg dlg;
    dlg.m_bSound = 1;
    dlg.m_strRepeat = "30";
    Answer<CSetupDlg>([](CSetupDlg& d) {
        EXPECT_TRUE(SoundBox(d).isChecked());
        EXPECT_EQ(RepeatField(d).text(), QStringLiteral("30"));
        EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDOK));
        QTest::mouseClick(&SoundBox(d), Qt::LeftButton);
        Retype(d, "7");
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_bOK);
    EXPECT_EQ(dlg.m_bSound, 0);
    EXPECT_EQ(dlg.m_strRepeat, "7");
}

TEST(SetupDlgTest, CancelKeepsTheMembers) {
    const std::function<void(CSetupDlg&)> cancels[] = {
        [](CSetupDlg& d) { PressKey(d, Qt::Key_Escape); },
        [](CSetupDlg& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton); },
        [](CSetupDlg& d) { d.close(); },
    };
    for (const auto& cancel : cancels) {
        CSetupDlg dlg;
        dlg.m_bSound = 1;
        dlg.m_strRepeat = "30";
        Answer<CSetupDlg>([&](CSetupDlg& d) {
            Retype(d, "5");
            QTest::mouseClick(&SoundBox(d), Qt::LeftButton);
            cancel(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_FALSE(dlg.m_bOK);
        EXPECT_EQ(dlg.m_bSound, 1);
        EXPECT_EQ(dlg.m_strRepeat, "30");
    }
}

TEST(SetupDlgTest, FieldRefusesAFourthCharacter) {
    CSetupDlg dlg;
    dlg.m_strRepeat = "30";
    Answer<CSetupDlg>([](CSetupDlg& d) {
        Retype(d, "1234");
        EXPECT_EQ(RepeatField(d).text(), QStringLiteral("123"));
        QTest::keyClick(&RepeatField(d), Qt::Key_Home);
        QTest::sendKeyEvent(QTest::Click, &RepeatField(d), Qt::Key_unknown, QString::fromUtf8("한"),
                            Qt::NoModifier);
        EXPECT_EQ(RepeatField(d).text(), QStringLiteral("123"));
        PressKey(d, Qt::Key_Return);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_strRepeat, "123");
}

TEST(SetupDlgTest, LongerStoredCountIsShownWholeButRefusedUntilShortened) {
    CSetupDlg dlg;
    dlg.m_bSound = 1;
    dlg.m_strRepeat = "1000";
    QString caption, text;
    Answer<CSetupDlg>([&](CSetupDlg& d) {
        QLineEdit& field = RepeatField(d);
        EXPECT_EQ(field.text(), QStringLiteral("1000"));
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClicks(&field, QStringLiteral("5"));
        EXPECT_EQ(field.text(), QStringLiteral("1000"));  // no longer than it is

        AnswerMessageBox(caption, text);
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.m_bOK);
        EXPECT_EQ(d.m_strRepeat, "1000");
        EXPECT_EQ(d.focusWidget(), &field);

        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClick(&field, Qt::Key_Backspace);  // shortening is allowed
        PressKey(d, Qt::Key_Return);
    });
    dlg.DoModal();
    EXPECT_EQ(caption, QString::fromUtf8("나래글판"));
    EXPECT_EQ(text, QString::fromUtf8("단문연습반복횟수에 1에서 999 사이의 수를 입력하십시오."));
    EXPECT_TRUE(dlg.m_bOK);
    EXPECT_EQ(dlg.m_strRepeat, "100");
}

TEST(SetupDlgTest, FieldTakesDigitsOnlyAndRefusesCountsOutsideOneTo999) {
    CSetupDlg dlg;
    dlg.m_strRepeat = "30";
    std::vector<QString> refusals;
    Answer<CSetupDlg>([&](CSetupDlg& d) {
        Retype(d, "a-5x");
        EXPECT_EQ(RepeatField(d).text(), QStringLiteral("5")) << "letters and signs are not typed";
        for (const char* refused : {"", "0", "000"}) {
            Retype(d, refused);
            QueueModalAnswer([&refusals](QDialog& box) {
                refusals.push_back(
                    box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text());
                box.accept();
            });
            PressKey(d, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible()) << refused;
        }
        Retype(d, "999");
        PressKey(d, Qt::Key_Return);
    });
    dlg.DoModal();
    ASSERT_EQ(refusals.size(), 3u);
    for (const QString& text : refusals)
        EXPECT_TRUE(text.startsWith(QString::fromUtf8("단문연습반복횟수에 ")))
            << text.toStdString();
    EXPECT_EQ(dlg.m_strRepeat, "999");
}

TEST(SetupDlgTest, CancellingAfterARefusalClearsOK) {
    CSetupDlg dlg;
    dlg.m_strRepeat = "1000";
    QString caption, text;
    Answer<CSetupDlg>([&](CSetupDlg& d) {
        AnswerMessageBox(caption, text);
        PressKey(d, Qt::Key_Return);
        EXPECT_TRUE(d.m_bOK);
        PressKey(d, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(dlg.m_bOK);
}

}  // namespace
