// The chooser of learners on the screen: its keys carried out, the name dialog refusing a
// name with its reason and taking the next, removal asked and told.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

#include "learners/LearnerNameDlg.h"
#include "learners/LearnerView.h"
#include "learners/Learners.h"
#include "testing/DialogAnswers.h"
#include "testing/DialogDriver.h"
#include "testing/TestClock.h"

namespace {

// Gives the names in the order the chooser holds them, so the tests check the sorting along with
// the content.
QStringList Names(const CLearnerView& view) {
    QStringList names;
    for (const Learner& learner : view.Chooser().Learners()) names << learner.strName;
    return names;
}

// Three learners and the view on them: Mina is 1, 가윤 is 2 and Tom is 3, while the screen lists 가윤,
// Mina, Tom. The order of the members matters: learners is built from dir's path, and pView,
// declared last, is destroyed before the learners it was given and before nChosen, which its
// callback writes.
struct LearnerViewTest : ::testing::Test {
    void SetUp() override {
        QString problem;
        ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
        int nId = 0;
        learners.Add(QString::fromUtf8("가윤"), &nId);
        learners.Add(QStringLiteral("Tom"), &nId);
        // nId still holds the id from the latest Add, which is Tom's 3, so the view opens with Tom
        // highlighted.
        learners.SetLast(nId);
        // With false the view offers no way back: Escape chooses nobody and the 돌아가기 button is
        // absent. The first callback receives the id of the chosen learner.
        pView = std::make_unique<CLearnerView>(
            learners, false, [this](int nChosenId) { nChosen = nChosenId; }, [] {});
    }
    CTestClock clock;
    QTemporaryDir dir;
    CLearners learners{dir.path()};
    int nChosen = 0;
    std::unique_ptr<CLearnerView> pView;
};

TEST_F(LearnerViewTest, TheLastLearnerIsHighlightedAndEnterChoosesThem) {
    CLearnerView& fresh = *pView;
    EXPECT_EQ(fresh.Chooser().HighlightedLearner()->strName, QStringLiteral("Tom"));
    fresh.OnKeyDown(Qt::Key_Escape);  // at the start a learner must be chosen
    fresh.OnKeyDown(Qt::Key_Up);
    fresh.OnKeyDown(Qt::Key_Return);
    EXPECT_EQ(nChosen, 1);                     // Mina, above Tom
    EXPECT_EQ(fresh.Areas().size(), 3u + 4u);  // three names, four buttons: no 돌아가기
}

TEST_F(LearnerViewTest, ARefusedNameKeepsTheDialogWithTheReasonAndTheNextIsAdded) {
    // The answer is set up before the key is sent, because the key opens the dialog and the names
    // are checked right after OnKeyDown returns.
    Answer<CLearnerNameDlg>([](CLearnerNameDlg& dlg) {
        dlg.SetTypedName(QStringLiteral("TOM"));
        PressEnter(dlg);
        EXPECT_TRUE(dlg.Problem().contains(QString::fromUtf8("이미 있습니다")));
        // A failed ASSERT here leaves only this lambda, not the whole test.
        ASSERT_TRUE(dlg.isVisible());
        dlg.SetTypedName(QString::fromUtf8("하늘"));
        PressEnter(dlg);
    });
    pView->OnKeyDown(Qt::Key_Insert);
    EXPECT_EQ(Names(*pView).join(u','), QString::fromUtf8("가윤,하늘,Mina,Tom"));
    // The new learner is highlighted after the adding, and the F2 below relies on it: it renames
    // 하늘 without any move of the highlight.
    EXPECT_EQ(pView->Chooser().HighlightedLearner()->strName, QString::fromUtf8("하늘"));

    Answer<CLearnerNameDlg>([](CLearnerNameDlg& dlg) {
        dlg.SetTypedName(QString::fromUtf8("하늘빛"));
        PressEnter(dlg);
    });
    pView->OnKeyDown(Qt::Key_F2);
    EXPECT_EQ(Names(*pView).join(u','), QString::fromUtf8("가윤,하늘빛,Mina,Tom"));
    // Escape in the name dialog drops the rename, so the list has to be the same as before.
    Answer<CLearnerNameDlg>([](CLearnerNameDlg& dlg) { PressEscape(dlg); });
    pView->OnKeyDown(Qt::Key_F2);
    EXPECT_EQ(Names(*pView).join(u','), QString::fromUtf8("가윤,하늘빛,Mina,Tom"));
}

TEST_F(LearnerViewTest, RemovalAsksNamingWhatGoesAndTellsWhereTheFolderWent) {
    pView->OnKeyDown(Qt::Key_Home);  // 가윤
    // The file is created empty and closed at once. Its being there is enough for the question to
    // mention the practice records ("연습 기록").
    QFile(learners.Folder(2) + QStringLiteral("/records.db")).open(QIODevice::WriteOnly);
    QString question;
    Answer<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        // Escape counts as no, so all three learners are still listed afterwards.
        PressEscape(box);  // 아니오
    });
    pView->OnKeyDown(Qt::Key_Delete);
    EXPECT_TRUE(question.contains(QString::fromUtf8("'가윤'")));
    EXPECT_TRUE(question.contains(QString::fromUtf8("연습 기록")));
    EXPECT_EQ(Names(*pView).size(), 3);

    QString told;
    // Two boxes follow one key, and the answers are used in the order they were set up: first yes
    // to the question, then Enter on the box that tells where the folder went. The text is read
    // before Enter closes that box.
    Answer<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    Answer<QMessageBox>([&](QMessageBox& box) {
        told = box.text();
        PressEnter(box);
    });
    pView->OnKeyDown(Qt::Key_Delete);
    EXPECT_EQ(Names(*pView).join(u','), QStringLiteral("Mina,Tom"));
    EXPECT_TRUE(told.contains(QStringLiteral("learners/removed/2-")));
    // The folder set aside is named by id, learner's name and time. The time is the one the test
    // clock gives, which is why it can be written out here.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("learners/removed")))
                    .entryList()
                    .contains(QString::fromUtf8("2-가윤-20260314-120000")));
}

}  // namespace
