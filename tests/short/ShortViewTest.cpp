// The short practice screen run offscreen on a test clock, typed tick by tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <memory>

#include "app/nrgs.h"
#include "platform/Dialog.h"
#include "platform/InputMode.h"
#include "platform/Modal.h"
#include "platform/Random.h"
#include "platform/TypingField.h"
#include "short/ShortView.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"
#include "testing/Settings.h"

namespace {

// Gives each test a Korean and an English text of one short sentence, a clock moved by hand, and
// recorders for sounds and for messages to the frame. Tests call the view's handlers directly and
// read the result from the run and the offscreen picture.
class ShortViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_work.Write("kor.nrg", "abc");
        m_work.Write("eng.nrg", "xyz");
        m_settings.AddText(0, "kor", "kor.nrg");
        m_settings.AddText(1, "eng", "eng.nrg");
        SeedRandom(7);
        m_frame.show();
    }

    /// Enters the screen, choosing the first Korean text with Enter.
    std::unique_ptr<CShortView> Open() {
        // The constructor itself asks for the text in a modal dialog, so the answer must be queued
        // before the view is made.
        QueueModalAnswer(PressEnter);
        auto view = std::make_unique<CShortView>(&m_frame);
        view->OnInitialUpdate();
        view->show();
        view->repaint();  // the first paint, as the window appears
        Paint();
        return view;
    }

    // Runs what is waiting in the event loop: paints, but also a prompt put off until its tick has
    // returned.
    void Paint() { QApplication::processEvents(); }

    /// One tick, 10 ms after the last, with the field holding text; then the paint.
    void Tick(CShortView& view, const std::string& text) {
        // The tick reads the field, so the text has to be there before OnTimer is called.
        view.Field().SetText(text);
        m_clock.Advance(10);
        view.OnTimer(0);
        Paint();
    }
    void Type(CShortView& view, std::initializer_list<std::string> texts) {
        for (const auto& text : texts) Tick(view, text);
    }

    // Rings are drawn in black, so one pixel on the ring's edge is enough to tell whether it is
    // there.
    static bool IsRingAt(const CShortView& view, int x, int y) {
        return view.OffscreenPicture().pixelColor(x, y) == Qt::black;
    }

    // Members are destroyed in reverse order: the frame goes first, the working folder with the
    // texts last.
    CTempWorkDir m_work;
    CSettingsForTest m_settings;
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
};

TEST_F(ShortViewTest, SentenceTypedRightAndFinishedByEnter) {
    auto view = Open();
    ASSERT_TRUE(view->IsReady());
    EXPECT_EQ(view->Run().TargetLine(), "abc");
    // The empty tick starts the count at 1; four changes over five ticks.
    Type(*view, {"", "a", "ab", "abc"});
    EXPECT_EQ(view->Run().Current(), 0) << "typed to exactly its length, the sentence stays";
    Tick(*view, "abc\r");
    // The first tick counts as well: "", "a", "ab", "abc" and "abc\r" are five ticks with four
    // changes, 24000 / 5 = 4800.
    EXPECT_EQ(view->Run().Current(), 4 * 6000 / 5);
    EXPECT_EQ(view->Run().Best(), 4800);
    EXPECT_EQ(view->Run().Average(), 4800);
    EXPECT_EQ(view->Run().LastErrors(), 0);
    EXPECT_EQ(view->Field().GetText(), "");
    // The whole list is compared, so right letters must have made no sound of their own.
    EXPECT_EQ(m_sounds.m_played, std::vector<std::string>{"update.wav"});

    Type(*view, {"", "a", "ab", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc\r"});
    // The seven idle ticks count as time but not as strokes: 24000 / 11 is cut to 2181.
    EXPECT_EQ(view->Run().Current(), 4 * 6000 / 11);
    EXPECT_EQ(view->Run().Best(), 4800);
    EXPECT_EQ(view->Run().Average(), (4800 + 2181) / 2);
}

TEST_F(ShortViewTest, WrongCharacterGetsOneRingAndCountsEvenWhenCorrected) {
    auto view = Open();
    Type(*view, {"", "x"});
    EXPECT_TRUE(IsRingAt(*view, 75 + 2, 128 + 2)) << "the ring's left edge, under the first byte";
    EXPECT_EQ(view->MarkCount(), 1);
    EXPECT_EQ(m_sounds.m_played, std::vector<std::string>{"error.wav"});
    Type(*view, {"", "a", "ab", "abc", "abc\r"});
    EXPECT_EQ(view->Run().LastErrors(), 1);
    EXPECT_FALSE(IsRingAt(*view, 77, 130)) << "the finished sentence repaints the strip";
}

TEST_F(ShortViewTest, MouseMoveDoesNotLoseAPendingMark) {
    auto view = Open();
    view->Field().SetText("x");
    // No paint runs between the tick and the two moves, so the mark is still waiting when the
    // moves ask for paints of their own. None of these requests may replace it.
    view->OnTimer(0);
    view->OnMouseMove(QPoint(10, 10));
    view->OnMouseMove(QPoint(520, 320));  // onto 문장선택
    Paint();
    EXPECT_EQ(view->MarkCount(), 1);
}

TEST_F(ShortViewTest, FiguresSurviveAMarkPaintMergedWithAMouseMove) {
    auto view = Open();
    Type(*view, {"", "a", "ab", "abc", "abc\r"});
    const QRect best(103, 311, 32, 16);
    // The picture to compare with is taken after the next sentence has begun, when the best speed
    // is already drawn.
    Tick(*view, "");
    const QImage figures = view->OffscreenPicture().copy(best);
    view->Field().SetText("x");
    view->OnTimer(0);
    view->OnMouseMove(QPoint(10, 10));  // repaints the button column with the mark
    Paint();
    EXPECT_EQ(view->MarkCount(), 1);
    EXPECT_EQ(view->OffscreenPicture().copy(best), figures);
}

TEST_F(ShortViewTest, RunEndsWithThePromptAndYesKeepsTheFigures) {
    g_nRepeat = 2;
    auto view = Open();
    Type(*view, {"", "a", "ab", "abc", "abc\r"});
    EXPECT_EQ(view->Run().RunPos(), 1);
    QueueModalAnswer(PressEnter);  // 예
    // The last two characters arrive in one tick. Strokes are changes of the field, not
    // characters, so this sentence has 3 strokes in 4 ticks: 18000 / 4 = 4500, and the average is
    // 4650.
    Type(*view, {"", "a", "ab", "abc\r"});
    EXPECT_EQ(QueuedModalAnswers(), 0) << "the prompt was shown";
    EXPECT_EQ(view->Run().RunPos(), 0);
    EXPECT_EQ(view->Run().Best(), 4800);
    EXPECT_EQ(view->Run().Average(), (4800 + 3 * 6000 / 4) / 2);
    // Yes stays on this screen, so the frame is told nothing; the answer no, further down, sends
    // it back to the start screen.
    EXPECT_TRUE(m_frame.m_messages.empty());

    Type(*view, {"", "a", "ab", "abc", "abc\r"});
    QueueModalAnswer(PressEscape);  // 아니오
    Type(*view, {"", "a", "ab", "abc", "abc\r"});
    Paint();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}

TEST_F(ShortViewTest, PromptShowsTheFinishedSentencesFiguresAndTicksGoOn) {
    g_nRepeat = 1;
    auto view = Open();
    Type(*view, {"", "a", "ab", "abx"});
    // Bytes are 8 pixels wide from x = 75, so the third begins at 91; its ring's edge is 2 pixels
    // in, at 93, as 77 is for the first byte.
    const int nRingX = 75 + 8 * 3 - 6;  // under the third byte
    ASSERT_TRUE(IsRingAt(*view, nRingX, 130));
    // Both start with values that fail the checks below, so the test cannot pass if the prompt's
    // answer never runs.
    int nCurrentAtPrompt = -1;
    bool bRingAtPrompt = true;
    QueueModalAnswer([&](QDialog& dlg) {
        nCurrentAtPrompt = view->Run().Current();
        view->OnTimer(0);  // a tick while the prompt is up finds the field empty
        QApplication::processEvents();
        bRingAtPrompt = IsRingAt(*view, nRingX, 130);
        PressEnter(dlg);
    });
    // The steps of Tick are written out without its paint, because the paint would already show
    // the prompt and the check that it waits would come too late.
    view->Field().SetText("abx\r");
    m_clock.Advance(10);
    view->OnTimer(0);
    EXPECT_EQ(QueuedModalAnswers(), 1) << "the prompt waits until the tick has returned";
    Paint();
    EXPECT_EQ(QueuedModalAnswers(), 0);
    EXPECT_EQ(nCurrentAtPrompt, view->Run().Current());
    EXPECT_GT(nCurrentAtPrompt, 0);
    EXPECT_FALSE(bRingAtPrompt);
    const QImage figure = view->OffscreenPicture().copy(QRect(370, 303, 32, 16));
    EXPECT_NE(figure, QImage(figure.size(), figure.format())) << "현재타수 drawn";
}

TEST_F(ShortViewTest, EmptySentenceCountsNeitherInTheAverageNorAsBest) {
    m_work.Write("kor.nrg", "abc\r\n\r\n");  // a sentence, then an empty one
    SeedRandom(1);
    // Sentences are drawn at random, so the loop types the full one until the empty one comes up;
    // the fixed seed makes the number of rounds the same each time.
    auto view = Open();
    while (!view->Run().TargetLine().empty()) Type(*view, {"", "a", "ab", "abc", "abc\r"});
    const int nAverage = view->Run().Average(), nBest = view->Run().Best();
    // One character is enough to finish an empty sentence.
    Type(*view, {"", "x"});
    EXPECT_EQ(view->Run().Current(), 0);
    EXPECT_EQ(view->Run().Average(), nAverage);
    EXPECT_EQ(view->Run().Best(), nBest);
}

TEST_F(ShortViewTest, HighlightFollowsAJumpFromButtonToButton) {
    auto view = Open();
    const QRect select(508, 313, 80, 31), home(508, 271, 80, 31);
    const QImage plainSelect = view->OffscreenPicture().copy(select);
    const QImage plainHome = view->OffscreenPicture().copy(home);
    view->OnMouseMove(QPoint(548, 328));  // 문장선택
    Paint();
    // The pointer never rests between the buttons, so this one move has to restore the old button
    // as well as light the new one.
    view->OnMouseMove(QPoint(548, 285));  // straight onto 시작화면
    Paint();
    EXPECT_EQ(view->OffscreenPicture().copy(select), plainSelect);
    EXPECT_NE(view->OffscreenPicture().copy(home), plainHome);
}

// A key that changes nothing, to wake a sleeping timer after the test set the text.
void PressShift(CTypingField& field) {
    // The event is delivered within the call. Shift enters no character, so the text set before it
    // stays as it is.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&field, &press);
}

TEST_F(ShortViewTest, TimerSleepsWhileNothingChangesAndPausesStillCount) {
    // The same typing, with a pause of 5 s after the first letter: once with the timer
    // ticking throughout, once with it asleep until the next key.
    auto ticking = Open();
    Type(*ticking, {"", "a"});
    // These 520 ticks and the five around them make 525, so the speed is 24000 / 525, cut to 45.
    for (int i = 0; i < 520; ++i) Tick(*ticking, "a");
    Type(*ticking, {"ab", "abc", "abc\r"});
    ASSERT_EQ(ticking->Run().Current(), 4 * 6000 / 525);

    auto sleeping = Open();
    Type(*sleeping, {"", "a"});
    for (int i = 0; i < 20; ++i) Tick(*sleeping, "a");
    EXPECT_FALSE(sleeping->IsTimerRunning(0)) << "asleep after 200 ms without a change";
    // 5010 ms stand for 501 ticks. With the 22 before and the 2 after, that makes 525 again, the
    // same as for the timer that never slept.
    m_clock.Advance(5000 + 10);
    sleeping->Field().SetText("ab");
    PressShift(sleeping->Field());
    Paint();  // the key wakes the timer, which ticks at once
    EXPECT_TRUE(sleeping->IsTimerRunning(0));
    Type(*sleeping, {"abc", "abc\r"});
    EXPECT_EQ(sleeping->Run().Current(), ticking->Run().Current());
}

TEST_F(ShortViewTest, WaitingBeforeTheFirstKeyIsNoTypingTimeWhenTheTimerSlept) {
    auto view = Open();
    // More than the 20 unchanged ticks after which the timer sleeps, this time before any letter
    // is typed.
    for (int i = 0; i < 25; ++i) Tick(*view, "");
    ASSERT_FALSE(view->IsTimerRunning(0));
    m_clock.Advance(60000);
    view->Field().SetText("a");
    PressShift(view->Field());
    Paint();
    Type(*view, {"ab", "abc", "abc\r"});
    // The minute asleep would be 6000 ticks and press the speed down to almost nothing. Only the
    // empty tick and the four changes may count.
    EXPECT_EQ(view->Run().Current(), 4 * 6000 / 5) << "as when typed right after an empty tick";
}

TEST_F(ShortViewTest, RepeatCountOfOneOrLessAsksAfterEverySentence) {
    g_nRepeat = 0;
    auto view = Open();
    QueueModalAnswer(PressEnter);
    // Four characters go past the three of "abc", so this single tick finishes the sentence, and
    // the prompt must come.
    Type(*view, {"", "a\r\r\r"});
    EXPECT_EQ(QueuedModalAnswers(), 0);
}

TEST_F(ShortViewTest, HoverHighlightsTheButtonUnderThePointer) {
    auto view = Open();
    const QRect select(508, 313, 80, 31);
    const QImage plain = view->OffscreenPicture().copy(select);
    view->OnMouseMove(QPoint(548, 328));  // 문장선택
    EXPECT_EQ(view->PendingPaint(), kPaintFirstButton);
    Paint();
    EXPECT_NE(view->OffscreenPicture().copy(select), plain);
    // 시작화면 covers y 271 to 301 and 문장선택 begins at 313, so 305 lies on neither.
    view->OnMouseMove(QPoint(548, 305));  // between the buttons
    EXPECT_EQ(view->PendingPaint(), kPaintPlain);
    Paint();
    EXPECT_EQ(view->OffscreenPicture().copy(select), plain);
    // The rectangle starts at (508, 271) and is 80 by 31, so its last pixel is (587, 301).
    view->OnMouseMove(QPoint(587, 301));  // the last pixel of 시작화면
    EXPECT_EQ(view->PendingPaint(), kPaintSecondButton);
    view->OnMouseMove(QPoint(588, 301));  // its right edge lies outside
    EXPECT_EQ(view->PendingPaint(), kPaintPlain);
}

TEST_F(ShortViewTest, ChoosingAnotherTextResetsTheFiguresAndEscKeepsThem) {
    auto view = Open();
    Type(*view, {"", "a", "ab", "abc", "abc\r"});
    ASSERT_GT(view->Run().Best(), 0);

    // The click opens the choice of text and returns only when that is closed, so the answer has
    // to be queued first.
    QueueModalAnswer(PressEscape);
    view->OnLButtonDown(QPoint(548, 328));
    EXPECT_EQ(view->File(), "kor.nrg");
    EXPECT_GT(view->Run().Best(), 0);

    // Down moves the list from the Korean text to the English one, and Return, sent to the dialog,
    // accepts it.
    QueueModalAnswer([](QDialog& dlg) {
        auto* list = static_cast<CDialog&>(dlg).GetDlgItem(1005);
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    view->OnLButtonDown(QPoint(548, 328));
    EXPECT_EQ(view->File(), "eng.nrg");
    EXPECT_EQ(CurrentInputMode(), InputMode::Alpha) << "an English text is typed in ASCII";
    EXPECT_EQ(view->Run().TargetLine(), "xyz");
    EXPECT_EQ(view->Run().Best(), 0);
    EXPECT_EQ(view->Run().Average(), 0);
    EXPECT_EQ(m_sounds.m_played.back(), "click.wav");
}

TEST_F(ShortViewTest, SilentWhenSoundIsOff) {
    g_bSound = 0;
    auto view = Open();
    Type(*view, {"", "x", "", "a", "ab", "abc", "abc\r"});
    // (5, 5) lies on neither button, so the click opens no dialog and needs no queued answer.
    view->OnLButtonDown(QPoint(5, 5));
    EXPECT_TRUE(m_sounds.m_played.empty());
}

TEST_F(ShortViewTest, UnusableNewTextKeepsTheTextAndItsInputMode) {
    auto view = Open();
    ASSERT_EQ(CurrentInputMode(), InputMode::Hangul);
    // The list still shows the English entry, but its file does not exist, so the failure comes
    // only after the choice has been made.
    g_shortEng.files[0] = "none.nrg";
    QueueModalAnswer([](QDialog& dlg) {
        QTest::keyClick(static_cast<CDialog&>(dlg).GetDlgItem(1005), Qt::Key_Down);
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    // Answers are used in the order they were queued: first the choice of text, then the message
    // box. The count of 0 below proves that both appeared.
    QueueModalAnswer([](QDialog& box) { box.accept(); });  // the message naming the file
    view->OnLButtonDown(QPoint(548, 328));
    EXPECT_EQ(QueuedModalAnswers(), 0);
    EXPECT_EQ(view->File(), "kor.nrg");
    // The input mode may change only once the new text has been read; otherwise the Korean
    // sentence would be left with English input.
    EXPECT_EQ(CurrentInputMode(), InputMode::Hangul);
}

TEST_F(ShortViewTest, MissingTextOrEscLeavesTheScreenUnready) {
    QueueModalAnswer(PressEscape);
    // The dialog runs inside the constructor, so a temporary view that is never shown is enough.
    EXPECT_FALSE(CShortView(&m_frame).IsReady());

    g_shortKor.files[0] = "none.nrg";
    QueueModalAnswer(PressEnter);
    QString message;
    QueueModalAnswer([&message](QDialog& box) {
        // qt_msgbox_label is the object name Qt gives the text label of a QMessageBox.
        message = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box.accept();
    });
    EXPECT_FALSE(CShortView(&m_frame).IsReady());
    EXPECT_TRUE(message.contains(QStringLiteral("none.nrg"))) << message.toStdString();
}

}  // namespace
