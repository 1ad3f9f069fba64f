// The long practice screen run offscreen on a test clock, typed tick by tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/nrgs.h"
#include "long/LongView.h"
#include "platform/Dialog.h"
#include "platform/Modal.h"
#include "platform/TypingField.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"
#include "testing/Settings.h"

namespace {

// Joins the lines with CR LF between them. The flag adds one more break after the last line, as in
// a file saved by an editor.
std::string Lines(int nCount, bool bFinalBreak) {
    std::string text;
    for (int i = 0; i < nCount; ++i)
        text += (i ? "\r\n" : "") + std::string("line") + std::to_string(i);
    return bFinalBreak ? text + "\r\n" : text;
}

// Each test gets its own work folder, settings, clock, sound recorder and frame. The frame is the
// parent of the views, which the tests hold in local pointers, so they are gone before the fixture
// is taken down.
class LongViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two texts are registered, one Korean and one English. Only eng.nrg is written here;
        // kor.nrg gets its content from each test through Open.
        m_settings.AddText(2, "kor", "kor.nrg");
        m_settings.AddText(3, "eng", "eng.nrg");
        m_work.Write("eng.nrg", "English one\r\nEnglish two");
        m_frame.show();
    }

    /// Enters the screen on a text, choosing it (the first Korean entry) with Enter.
    std::unique_ptr<CLongView> Open(const std::string& text) {
        m_work.Write("kor.nrg", text);
        // The answer must be waiting before the view starts, because choosing a text is a modal
        // dialog that would otherwise get no key.
        QueueModalAnswer(PressEnter);
        auto view = std::make_unique<CLongView>(&m_frame);
        view->OnInitialUpdate();
        view->show();
        view->repaint();  // the first paint, as the window appears
        QApplication::processEvents();
        return view;
    }

    void Tick(CLongView& view, const std::string& text) {
        // One timer step by hand: the text goes into the field of the row being typed, the clock
        // moves on, then the timer handler reads both. The text replaces the whole content, so a
        // test passes everything typed so far in the line and not just the new key.
        view.Field(view.Run().Row()).SetText(text);
        m_clock.Advance(10);
        view.OnTimer(1);
        QApplication::processEvents();
    }
    /// Types the current line whole and finishes it with Enter.
    void TypeLine(CLongView& view) {
        // The line is copied before the first tick, since the tick with the Enter makes another
        // line the current one.
        const std::string line = view.Run().Line(view.Run().CurLine());
        Tick(view, "");
        Tick(view, line);
        Tick(view, line + "\r");
    }

    CTempWorkDir m_work;
    CSettingsForTest m_settings;
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
};

TEST_F(LongViewTest, RowsAndPagesMoveThroughSixLines) {
    auto view = Open(Lines(6, false));
    EXPECT_EQ(view->Run().LastLine(), 5);
    TypeLine(*view);
    EXPECT_EQ(view->Run().Row(), 1);
    EXPECT_EQ(view->Field(0).GetText(), "line0\r") << "rows above keep their text";
    TypeLine(*view);
    TypeLine(*view);
    // The third line turns the page: the top line becomes 3, typing goes back to row 0 and the
    // fields are emptied for the new lines.
    EXPECT_EQ(view->Run().TopLine(), 3);
    EXPECT_EQ(view->Run().Row(), 0);
    EXPECT_EQ(view->Field(0).GetText(), "");
    EXPECT_EQ(view->Field(1).GetText(), "");
    TypeLine(*view);
    TypeLine(*view);
    // The answer is queued just before the sixth line, the one that ends the text. The count of 0
    // after it shows that the prompt came and used it.
    QueueModalAnswer(PressEscape);  // 아니오
    TypeLine(*view);
    EXPECT_EQ(QueuedModalAnswers(), 0);
    EXPECT_FALSE(view->IsTimerRunning(1)) << "the timer stops before the prompt";
    // The frame's messages are looked at after the pending events are handled, so one that was
    // posted has arrived.
    QApplication::processEvents();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}

// A line break at the end of the file, as editors save it, ends the last line: no empty
// line is left to type after it.
TEST_F(LongViewTest, FinalLineBreakAddsNoLine) {
    auto view = Open(Lines(6, true));
    EXPECT_EQ(view->Run().LastLine(), 5);
    // Five lines are typed without an answer queued. The sixth has to bring the prompt; an
    // additional empty line would leave the answer unused.
    for (int i = 0; i < 5; ++i) TypeLine(*view);
    QueueModalAnswer(PressEnter);  // 예
    TypeLine(*view);
    EXPECT_EQ(QueuedModalAnswers(), 0);
    QApplication::processEvents();
    // Yes sends two messages in this order, the start screen and then the long practice again,
    // where no sends only the first.
    EXPECT_EQ(m_frame.m_messages, (std::vector<int>{WM_SHOW_START, WM_SHOW_LONG}));
}

TEST_F(LongViewTest, EmptyLineLeavesTheAverageAlone) {
    // The text begins with a line break, so its first line is empty and "ab" is the second.
    auto view = Open("\r\nab");
    Tick(*view, "");
    // Any key finishes an empty line: "x" without an Enter is enough to move to row 1.
    Tick(*view, "x");
    EXPECT_EQ(view->Run().Row(), 1);
    EXPECT_EQ(view->Run().Average(), 0) << "one key on an empty line is no speed";

    Tick(*view, "");
    Tick(*view, "a");
    Tick(*view, "ab");
    QueueModalAnswer(PressEscape);
    Tick(*view, "ab\r");
    // Three strokes, "a", "b" and the Enter, over four ticks give 4500. The two ticks on the empty
    // line are not counted.
    EXPECT_EQ(view->Run().Average(), 3 * 6000 / 4);
}

TEST_F(LongViewTest, OnlyTheRowBeingTypedTakesTheFocus) {
    auto view = Open(Lines(6, false));
    // A widget has the focus only inside the active window, so without this line hasFocus() would
    // not tell anything.
    QApplication::setActiveWindow(&m_frame);
    TypeLine(*view);
    ASSERT_EQ(view->Run().Row(), 1);
    EXPECT_TRUE(view->Field(1).hasFocus());
    // One row above and one below the active row are clicked; neither may take the focus away.
    for (int r : {0, 2}) {
        QTest::mouseClick(&view->Field(r), Qt::LeftButton);
        EXPECT_TRUE(view->Field(1).hasFocus()) << "after a click in row " << r;
    }
}

TEST_F(LongViewTest, ShortTextsEndWhereTheirPagesRunOut) {
    auto four = Open(Lines(4, false));
    for (int i = 0; i < 3; ++i) TypeLine(*four);
    EXPECT_EQ(four->Run().CurLine(), 3);
    EXPECT_EQ(four->Run().Line(3), "line3") << "the last line keeps its text on its own page";
    EXPECT_EQ(four->Run().Line(4), "");
    QueueModalAnswer(PressEscape);
    TypeLine(*four);
    EXPECT_EQ(QueuedModalAnswers(), 0);

    auto one = Open("only");
    QueueModalAnswer(PressEscape);
    TypeLine(*one);
    EXPECT_EQ(QueuedModalAnswers(), 0);
    // The row has moved on past the only line although nothing is left to type there.
    EXPECT_EQ(one->Run().Row(), 1);
}

TEST_F(LongViewTest, ErrorRingLandsUnderTheActiveRow) {
    auto view = Open(Lines(6, false));
    TypeLine(*view);
    Tick(*view, "");
    Tick(*view, "x");
    const QImage& picture = view->OffscreenPicture();
    // Looks at a point just inside the place of the mark, in the second row, and then at the same
    // point one row higher, which must not be black.
    EXPECT_EQ(picture.pixelColor(68 + 2, 113 + 80 + 2), Qt::black);
    EXPECT_NE(picture.pixelColor(68 + 2, 113 + 2), Qt::black);
    // The whole list is compared: the line typed without a fault made no sound, and the wrong key
    // made exactly one.
    EXPECT_EQ(m_sounds.m_played, std::vector<std::string>{"error.wav"});
}

TEST_F(LongViewTest, ChoosingAnotherTextStartsItOnItsFirstPage) {
    auto view = Open(Lines(6, false));
    TypeLine(*view);
    // Leaves half a line in row 1, so that the check on that field at the end has something to
    // find if it was not emptied.
    Tick(*view, "li");
    ASSERT_GT(view->Run().Average(), 0);
    // Down moves from the Korean entry to the English one in the dialog's list, and Return takes
    // it.
    QueueModalAnswer([](QDialog& dlg) {
        QTest::keyClick(static_cast<CDialog&>(dlg).GetDlgItem(1003), Qt::Key_Down);
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    // The click on this point of the screen opens the dialog for choosing a text. The text has
    // already changed when the call returns.
    view->OnLButtonDown(QPoint(440, 330));
    EXPECT_EQ(view->File(), "eng.nrg");
    EXPECT_EQ(view->Run().Row(), 0);
    EXPECT_EQ(view->Run().TopLine(), 0);
    EXPECT_EQ(view->Run().Average(), 0);
    EXPECT_EQ(view->Run().Line(1), "English two");
    EXPECT_EQ(view->Run().Line(2), "") << "no line of the earlier text shows again";
    EXPECT_EQ(view->Field(0).GetText(), "");
    EXPECT_EQ(view->Field(1).GetText(), "");
}

}  // namespace
