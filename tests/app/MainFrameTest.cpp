// The real main window run offscreen: start-up and the switches between its screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <memory>

#include "app/MainFrm.h"
#include "app/ProgramSettings.h"
#include "app/ScreenFactory.h"
#include "keys/DrillStore.h"
#include "keys/KeyView.h"
#include "learners/LearnerView.h"
#include "learners/Learners.h"
#include "long/LongView.h"
#include "platform/Modal.h"
#include "platform/TypingField.h"
#include "records/view/RecordsView.h"
#include "short/ShortView.h"
#include "start/nrgsView.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"
#include "testing/Settings.h"

namespace {

// These points are in the screen's own 600 x 380 coordinates, so a scaled window needs them
// multiplied. This one lies inside the button's edges, 147 to 259 across and 149 to 187 down.
const QPoint kShortButton(200, 165);
const QPoint kLongButton(326, 168);
const QPoint kKeysButton(300, 330);        // the keyboard
const QPoint kStartAboutButton(480, 230);  // 나래글판은 ...
const QPoint kShortHomeButton(548, 286);   // 시작화면 on the short practice screen
const QRect kClient(0, 0, 600, 380);

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first entries of the default catalogue, short Korean and long Korean.
        m_dir.Write("enuncik.nrg", "abc\r\ndef");
        m_dir.Write("callsoul.nrg", "ab");
    }
    void TearDown() override { SetModalTestMode(true); }

    // The window as the program builds it, on the settings in the working folder, no records.
    CMainFrame& Frame() {
        // Built on first use, so a test can write settings.ini or look at the folder before the
        // program starts.
        if (!m_pFrame) {
            m_settings.Load();
            m_pFrame = std::make_unique<CMainFrame>(m_screens, m_settings);
            m_pFrame->show();
            Flush();
        }
        return *m_pFrame;
    }
    // Delivers posted messages and finishes the screens that were left. Twice: a prompt
    // opened after a tick posts its message while the first pass runs it.
    static void Flush() {
        QApplication::processEvents();
        QApplication::processEvents();
        // processEvents alone does not carry out deleteLater when no event loop is running, so the
        // screens that were left are deleted here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The one visible screen fills the client area; the start screen is the same object.
    void ExpectShowing(CScreenView* pView) {
        EXPECT_EQ(Frame().GetActiveView(), pView);
        EXPECT_TRUE(pView->isVisible());
        EXPECT_EQ(pView->geometry(), kClient);
        EXPECT_EQ(Frame().GetStartView()->isVisible(), pView == Frame().GetStartView());
        EXPECT_EQ(Frame().findChildren<CNrgsView*>().size(), 1);
        // The start screen and at most one other: a screen that was left must not linger.
        EXPECT_LE(Frame().findChildren<CScreenView*>().size(), 2);
    }
    template <typename View>
    View* Active() {
        return qobject_cast<View*>(Frame().GetActiveView());
    }

    CTempWorkDir m_dir;
    CSettingsForTest m_catalogue;
    CTestClock m_clock;
    CSoundRecorder m_sound;
    CProgramSettings m_settings;
    CDrillFile m_drillFile;
    // Built from the drill file and the settings, so it is declared after them. The null pointer
    // means no recorder.
    CScreenFactory m_screens{nullptr, m_drillFile, m_settings};
    // Declared last, so it is destroyed first, while the screens and settings it was given still
    // exist.
    std::unique_ptr<CMainFrame> m_pFrame;
};

TEST_F(MainFrameTest, StartsOnTheStartScreenInASizableWindowAndCreatesTheConfiguration) {
    // Checked before the first call of Frame(), which builds the start screen and with it the
    // configuration file.
    ASSERT_FALSE(QFileInfo::exists("nrgs.cfg"));
    ExpectShowing(Frame().GetStartView());
    EXPECT_EQ(QFileInfo("nrgs.cfg").size(), 802);
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("나래글판 v1.04"));
    EXPECT_EQ(Frame().size(), kClient.size());  // the test screen is too small for 150 %
    EXPECT_EQ(Frame().minimumSize(), kClient.size());
    const Qt::WindowFlags flags = Frame().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(QFileInfo::exists("settings.ini"));  // nothing chosen, nothing written
}

TEST_F(MainFrameTest, TheChosenSizeScalesTheScreensAndTheirFields) {
    // Must be written before Frame() loads the settings. At 150 % the 600 x 380 screen becomes 900
    // x 570.
    m_dir.Write("settings.ini", "word-run=40\nscreen-size=150\n");
    EXPECT_EQ(Frame().size(), QSize(900, 570));
    EXPECT_DOUBLE_EQ(Frame().GetStartView()->Scale(), 1.5);
    // A point of the window reaches the screen in its own coordinates.
    QTest::mouseMove(Frame().GetStartView(), kShortButton * 1.5);
    EXPECT_EQ(Frame().GetStartView()->Hover(), CNrgsView::kShort);

    // Queued before the click because the chooser runs modally, and its answer has to be waiting
    // when it opens.
    QueueModalAnswer(PressEnter);
    QTest::mouseClick(Frame().GetStartView(), Qt::LeftButton, {}, kShortButton * 1.5);
    Flush();
    auto* pShort = Active<CShortView>();
    ASSERT_TRUE(pShort);
    EXPECT_EQ(pShort->geometry(), QRect(0, 0, 900, 570));
    EXPECT_EQ(pShort->OffscreenPicture().size(), QSize(900, 570));
    const auto* pField = pShort->findChild<CTypingField*>();
    ASSERT_TRUE(pField);
    // The field's place in screen coordinates, before scaling, against which its real geometry is
    // checked.
    const QRect rcField = pField->property("nrgsScreenRect").toRect();  // where it was put
    EXPECT_EQ(pField->geometry(), pShort->ToWidget(rcField));
    // Rounding both edges to whole pixels can shift the width by one.
    EXPECT_NEAR(pField->width(), rcField.width() * 1.5, 1);

    // A wider window keeps the aspect: the screen is centred, the field goes with it.
    Frame().resize(1300, 570);
    Flush();
    EXPECT_DOUBLE_EQ(pShort->Scale(), 1.5);
    EXPECT_EQ(pField->geometry().topLeft(), pShort->ToWidget(rcField).topLeft());
    EXPECT_EQ(pShort->ToWidget(QRect(0, 0, 1, 1)).topLeft(), QPoint(200, 0));
    // The way back: the margin of 200 comes off first, then the division by 1.5 gives 548 and 286
    // again.
    EXPECT_EQ(pShort->ToScreen(QPointF(200 + 1.5 * 548, 1.5 * 286)), kShortHomeButton);
}

// A dialog placed by its template keeps its place against the picture, which a wider
// window centres between margins.
TEST_F(MainFrameTest, ADialogIsPlacedAgainstThePictureInAWiderWindow) {
    // Opens the About dialog, notes its position relative to the window's client corner and closes
    // it with Esc.
    const auto aboutAt = [&] {
        QPoint at;
        QueueModalAnswer([&](QDialog& dlg) {
            at = dlg.pos() - Frame().mapToGlobal(QPoint(0, 0));
            PressEscape(dlg);
        });
        Frame().GetStartView()->OnLButtonDown(kStartAboutButton);
        Flush();
        return at;
    };
    const QPoint atFitting = aboutAt();
    Frame().resize(700, 380);
    Flush();
    // A window 100 wider at the same height keeps the scale at 1 and puts a margin of 50 on the
    // left, so the dialog moves by 50.
    EXPECT_EQ(aboutAt(), atFitting + QPoint(50, 0));
}

TEST_F(MainFrameTest, EachEntryBuildsANewPracticeScreenAndTheConfigurationIsReadOnce) {
    CNrgsView* pStart = Frame().GetStartView();
    QFile::remove("nrgs.cfg");  // a second reading would create it again

    QueueModalAnswer(PressEnter);
    pStart->OnLButtonDown(kShortButton);
    ExpectShowing(pStart);  // the switch waits for the posted message
    Flush();
    // A QPointer turns null when its screen is destroyed, which is what the check after leaving
    // relies on.
    QPointer<CShortView> pFirst = Active<CShortView>();
    ASSERT_TRUE(pFirst);
    ExpectShowing(pFirst);

    pFirst->OnLButtonDown(kShortHomeButton);
    Flush();
    ExpectShowing(pStart);
    EXPECT_FALSE(pFirst) << "a practice screen is destroyed when it is left";

    // The second entry needs an answer of its own, since the new screen opens its chooser again.
    QueueModalAnswer(PressEnter);
    pStart->OnLButtonDown(kShortButton);
    Flush();
    ASSERT_TRUE(Active<CShortView>());
    ExpectShowing(Active<CShortView>());
    EXPECT_FALSE(QFileInfo::exists("nrgs.cfg"));
    // Together these two show that exactly the expected dialogs opened: no answer was left over
    // and no dialog went without one.
    EXPECT_EQ(QueuedModalAnswers(), 0);
    EXPECT_EQ(UnansweredModalRuns(), 0);

    EXPECT_TRUE(Frame().close()) << "closing asks nothing";
    EXPECT_EQ(UnansweredModalRuns(), 0);
}

TEST_F(MainFrameTest, F2ChoosesAnotherTextAndEscLeavesWhileTheFieldHasTheFocus) {
    QueueModalAnswer(PressEnter);
    Frame().GetStartView()->OnLButtonDown(kShortButton);
    Flush();
    CShortView* pShort = Active<CShortView>();
    ASSERT_TRUE(pShort);
    auto* pField = pShort->findChild<CTypingField*>();
    ASSERT_TRUE(pField);
    QTest::keyClick(pField, Qt::Key_A);
    // Read back instead of spelled out, so the check does not depend on which letter the key
    // composes.
    const std::string typed = pField->GetText();
    QTest::keyClick(pField, Qt::Key_F2);  // the chooser, dismissed: the text stays
    QTest::keyClick(pField, Qt::Key_Escape);
    EXPECT_FALSE(typed.empty());
    // The field can still be read after Esc because leaving is a posted message, delivered by the
    // Flush below.
    EXPECT_EQ(pField->GetText(), typed) << "neither key types anything";
    EXPECT_EQ(QueuedModalAnswers(), 0);
    // The chooser opened by F2, for which no answer was queued.
    EXPECT_EQ(UnansweredModalRuns(), 1);
    Flush();
    ExpectShowing(Frame().GetStartView());
}

// Whether the chooser is dismissed or the chosen text cannot be opened, the new screen must go and
// the start screen must stay.
TEST_F(MainFrameTest, AChooserDismissedOrAMissingTextKeepsTheStartScreen) {
    const struct {
        const char* name;
        QPoint button;
        bool bTextThere;
    } cases[] = {
        {"short, Esc", kShortButton, true},
        {"long, Esc", kLongButton, true},
        {"long, missing text", kLongButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file stays gone for the rest of the test, so this case has to be the last.
        if (!c.bTextThere) QFile::remove("callsoul.nrg");
        // With the text missing, Enter first accepts it in the chooser; a second Enter then closes
        // the message.
        QueueModalAnswer(c.bTextThere ? PressEscape : PressEnter);
        if (!c.bTextThere) QueueModalAnswer(PressEnter);  // the message box naming the file
        Frame().GetStartView()->OnLButtonDown(c.button);
        Flush();
        ExpectShowing(Frame().GetStartView());
        // The one screen left is the start screen.
        EXPECT_EQ(Frame().findChildren<CScreenView*>().size(), 1) << "the new screen is gone";
        EXPECT_EQ(QueuedModalAnswers(), 0);
    }
    EXPECT_EQ(UnansweredModalRuns(), 0);
}

TEST_F(MainFrameTest, AnsweringYesAtTheEndOfALongTextLeadsThroughTheStartToANewLongScreen) {
    QueueModalAnswer(PressEnter);
    Frame().GetStartView()->OnLButtonDown(kLongButton);
    Flush();
    QPointer<CLongView> pFirst = Active<CLongView>();
    ASSERT_TRUE(pFirst);

    // Answers are used in the order they are queued: first the question at the end of the text,
    // then the chooser of the new screen.
    QueueModalAnswer(PressEnter);  // 예, practise again
    bool bChoseOverStart = false;
    QueueModalAnswer([&](QDialog& dlg) {  // the new screen's chooser
        // Noted while the chooser is open, to show that the frame had gone back to the start
        // screen before the new one was ready.
        bChoseOverStart = Frame().GetActiveView() == Frame().GetStartView();
        PressEnter(dlg);
    });
    // Types the text "ab" one step at a time, ending with the line end that finishes it. The clock
    // advances before each tick, so time passes between the steps.
    for (const char* text : {"", "a", "ab", "ab\r"}) {
        pFirst->Field(pFirst->Run().Row()).SetText(text);
        m_clock.Advance(10);
        pFirst->OnTimer(1);
    }
    Flush();
    EXPECT_TRUE(bChoseOverStart);
    EXPECT_FALSE(pFirst);
    ASSERT_TRUE(Active<CLongView>());
    ExpectShowing(Active<CLongView>());
    EXPECT_EQ(QueuedModalAnswers(), 0);
}

TEST_F(MainFrameTest, RecordsButtonOpensTheRecordsScreenAndEscReturns) {
    CNrgsView* pStart = Frame().GetStartView();
    // Taken from the screen's own rectangle, so the click follows the button if the layout moves.
    pStart->OnLButtonDown(pStart->ButtonRect(CNrgsView::kRecords).center());
    Flush();
    QPointer<CRecordsView> pRecords = Active<CRecordsView>();
    ASSERT_TRUE(pRecords);
    ExpectShowing(pRecords);
    QTest::keyClick(pRecords, Qt::Key_Escape);
    Flush();
    ExpectShowing(pStart);
    EXPECT_FALSE(pRecords) << "the records screen is destroyed when it is left";
    EXPECT_EQ(UnansweredModalRuns(), 0) << "no recorder: nothing to read, nothing to tell";
}

TEST_F(MainFrameTest, TheKeyboardLeadsToKeyPositionPracticeAndEscBack) {
    Frame().GetStartView()->OnLButtonDown(kKeysButton);
    Flush();
    QPointer<CKeyView> pKeys = Active<CKeyView>();
    ASSERT_TRUE(pKeys);
    ExpectShowing(pKeys);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the screen, whether or not it has the keyboard focus.
    QApplication::sendEvent(pKeys, &esc);
    Flush();
    ExpectShowing(Frame().GetStartView());
    EXPECT_FALSE(pKeys);
    EXPECT_EQ(UnansweredModalRuns(), 0);
}

TEST_F(MainFrameTest, F2OpensTheLearnersAndAChosenLearnerComesBackWithTheirSizeAndName) {
    CLearners learners(QDir::currentPath());
    QString problem;
    ASSERT_TRUE(learners.Open(QStringLiteral("Mina"), &problem));
    int nSky = 0;
    // Gives back the new learner's number in nSky, to be compared with the one the chooser
    // reports.
    learners.Add(QString::fromUtf8("하늘"), &nSky);
    int nChosen = 0;
    Frame().SetLearnerChooser([&](QWidget* pParent, bool bCanCancel) {
        // Choosing merely notes the number here. Entering the learner is left to the test, which
        // calls EnterLearner itself below.
        return new CLearnerView(
            learners, bCanCancel, [&](int nId) { nChosen = nId; }, [&] { Frame().ShowStart(); },
            pParent);
    });
    Frame().GetStartView()->OnKeyDown(Qt::Key_F2);  // no name shown: no learners to choose
    Flush();
    ExpectShowing(Frame().GetStartView());

    // The second argument allows the chooser, so from here on F2 and a click on the name both open
    // it.
    Frame().GetStartView()->SetLearner(QStringLiteral("Mina"), true);
    Frame().GetStartView()->OnKeyDown(Qt::Key_F2);
    Flush();
    auto* pChooser = Active<CLearnerView>();
    ASSERT_TRUE(pChooser);
    ExpectShowing(pChooser);
    pChooser->OnKeyDown(Qt::Key_Escape);  // a learner practises: back to them
    Flush();
    ExpectShowing(Frame().GetStartView());

    QTest::mouseClick(Frame().GetStartView(), Qt::LeftButton, {}, QPoint(60, 100));  // the name
    Flush();
    // Fetched again, because the first chooser was left with Esc and this one is a new screen.
    pChooser = Active<CLearnerView>();
    ASSERT_TRUE(pChooser);
    pChooser->OnKeyDown(Qt::Key_Home);  // 하늘 sorts first
    pChooser->OnKeyDown(Qt::Key_Return);
    EXPECT_EQ(nChosen, nSky);
    // The size 150 must take effect at once: 600 x 380 times 1.5 is 900 x 570.
    Frame().EnterLearner(m_screens, 150, QString::fromUtf8("하늘"));
    Flush();
    EXPECT_EQ(Frame().GetActiveView(), Frame().GetStartView());
    EXPECT_EQ(Frame().size(), QSize(900, 570));
    // The name's area comes last, after the nine buttons, and is present because a name is set.
    EXPECT_EQ(Frame().GetStartView()->Areas().back().strName,
              QString::fromUtf8("학습자 하늘, 바꾸기"));
}

}  // namespace
