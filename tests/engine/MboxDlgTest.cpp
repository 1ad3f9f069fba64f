/*
 * Checks the yes/no prompt that asks whether to continue practising. Each case answers the shown
 * dialog in one way, by key, button or close box, and the test reads m_bContinue once DoModal has
 * returned. A last test reads the text and the initial answer without showing the dialog.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "engine/MboxDlg.h"
#include "testing/DialogDriver.h"

namespace {

struct PromptCase {
    const char* name;
    std::function<void(CMboxDlg&)> answer;
    bool bContinue;
};

class MboxDlgTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(MboxDlgTest, RecordsTheAnswer) {
    CMboxDlg dlg;
    // Registered before DoModal, which does not return until the dialog is closed.
    Answer<CMboxDlg>([&](CMboxDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("당신의 선택은?"));
        EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDOK));  // 예
        GetParam().answer(d);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_bContinue, GetParam().bContinue);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MboxDlgTest,
    ::testing::Values(
        PromptCase{"Enter", [](CMboxDlg& d) { PressKey(d, Qt::Key_Return); }, true},
        PromptCase{"Yes",
                   [](CMboxDlg& d) { QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton); },
                   true},
        PromptCase{"No",
                   [](CMboxDlg& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton); },
                   false},
        PromptCase{"Esc", [](CMboxDlg& d) { PressKey(d, Qt::Key_Escape); }, false},
        PromptCase{"CloseBox", [](CMboxDlg& d) { d.close(); }, false},
        PromptCase{"TabToNoThenEnter",
                   [](CMboxDlg& d) {
                       // One Tab moves from yes to no, and Enter then presses the focused button,
                       // not the one focused at the start.
                       PressKey(d, Qt::Key_Tab);
                       PressKey(d, Qt::Key_Return);
                   },
                   false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MboxDlgTextTest, AsksWhetherToGoOn) {
    CMboxDlg dlg;
    QStringList texts;
    for (const QLabel* pLabel : dlg.findChildren<QLabel*>()) texts << pLabel->text();
    // Comparing the whole list also proves that the dialog has exactly one label.
    EXPECT_EQ(texts, QStringList{QString::fromUtf8("연습을 계속하시겠습니까?")});
    // The answer starts as no, before any button is pressed.
    EXPECT_FALSE(dlg.m_bContinue);
}

}  // namespace
