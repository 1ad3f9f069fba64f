// The word practice screen run offscreen on a test clock: the chooser, a run typed tick by
// tick with its rings and figures, the summary, and the keys that leave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "platform/Codec.h"
#include "platform/TypingField.h"
#include "testing/Fakes.h"
#include "words/WordLayout.h"
#include "words/WordPainter.h"
#include "words/WordView.h"

namespace {

class WordViewTest : public ::testing::Test {
protected:
    void SetUp() override { m_frame.show(); }

    /// Enters the screen on a set of two words.
    std::unique_ptr<CWordView> Open() {
        WordSessionLinks links;
        links.words = [](const WordSetChoice&) { return Unweighted({"cat", "dog"}); };
        links.bestRun = [](const WordSetChoice&) { return 0; };
        links.recordWord = [this](const WordSetChoice&, const WordResult& r) {
            m_recorded.push_back(r);
        };
        auto view = std::make_unique<CWordView>(
            &m_frame, links, 3, WordSetChoice{EWordSource::Frequent, true}, m_sounds.On());
        view->OnInitialUpdate();
        view->show();
        view->repaint();
        Paint();
        return view;
    }

    void Paint() { QApplication::processEvents(); }

    void Tick(CWordView& view, const std::string& text) {
        view.Field().SetText(text);
        m_clock.Advance(10);
        view.OnTimer(kWordLayout.nTimerId);
        Paint();
    }
    /// Types the word the screen asks for, letter by letter, with wrong letters where the
    /// pattern has an 'x', then a space.
    void TypeWord(CWordView& view, const std::string& pattern = "") {
        std::string word = ToCp949(view.Session().Run()->Word());
        for (size_t i = 0; i < pattern.size() && i < word.size(); ++i)
            if (pattern[i] == 'x') word[i] = 'x';
        Tick(view, "");
        for (size_t n = 1; n <= word.size(); ++n) Tick(view, word.substr(0, n));
        Tick(view, word + " ");
    }

    CTempWorkDir m_work;
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
    std::vector<WordResult> m_recorded;
};

TEST_F(WordViewTest, ARunWithATypoRingsItAndEndsInItsSummary) {
    auto view = Open();
    EXPECT_EQ(view->Session().Mode(), WordMode::kChoosing);
    EXPECT_FALSE(view->Field().isVisible());
    QTest::keyClick(view.get(), Qt::Key_Return);
    Paint();
    ASSERT_EQ(view->Session().Mode(), WordMode::kTyping);
    EXPECT_TRUE(view->Field().isVisible());

    // A wrong second letter: its ring is drawn under it, the error sound plays.
    const std::string word = ToCp949(view->Session().Run()->Word());
    Tick(*view, "");
    Tick(*view, word.substr(0, 1));
    Tick(*view, word.substr(0, 1) + "x");
    // The ring of the second byte: 8 * 2 - 6 pixels in, its top edge at the middle.
    const MarkRect ring{kWordLayout.marks.nMarkLeft + 10 + 2, kWordLayout.marks.nMarkTop, 0, 0};
    EXPECT_EQ(view->OffscreenPicture().pixelColor(ring.left, ring.top), Qt::black);
    EXPECT_EQ(m_sounds.m_played, std::vector<std::string>{"error.wav"});
    Tick(*view, word.substr(0, 1) + "x" + word.substr(2));
    Tick(*view, word.substr(0, 1) + "x" + word.substr(2) + " ");
    ASSERT_EQ(m_recorded.size(), 1u);
    EXPECT_EQ(m_recorded[0].nErrors, 1);
    EXPECT_TRUE(view->Field().GetText().empty()) << "the field is emptied for the next word";

    TypeWord(*view);
    EXPECT_EQ(view->Session().Mode(), WordMode::kTyping);
    TypeWord(*view);
    EXPECT_EQ(view->Session().Mode(), WordMode::kSummary);
    EXPECT_FALSE(view->Field().isVisible());
    EXPECT_EQ(view->Session().Summary().missed.size(), 1u);

    QTest::keyClick(view.get(), Qt::Key_Return);  // another run
    Paint();
    EXPECT_EQ(view->Session().Mode(), WordMode::kTyping);
    EXPECT_EQ(view->Session().Run()->Done(), 0);
}

TEST_F(WordViewTest, KeysTypedWithinTheTickThatFinishedAWordStartTheNextOne) {
    auto view = Open();
    QTest::keyClick(view.get(), Qt::Key_Return);
    const std::string word = ToCp949(view->Session().Run()->Word());
    const std::string next = ToCp949(view->Session().Run()->Upcoming()[0]);
    Tick(*view, "");
    Tick(*view, word + " " + next.substr(0, 2));
    ASSERT_EQ(m_recorded.size(), 1u);
    EXPECT_EQ(view->Field().GetText(), next.substr(0, 2));
    Tick(*view, next);
    Tick(*view, next + " ");
    ASSERT_EQ(m_recorded.size(), 2u);
    EXPECT_EQ(m_recorded[1].nErrors, 0);
    EXPECT_EQ(m_recorded[1].nJudged, 3);
}

TEST_F(WordViewTest, F2ChoosesTheSetAndEscGoesBackToTheStartScreen) {
    auto view = Open();
    QTest::keyClick(view.get(), Qt::Key_Down);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Return);
    Paint();
    EXPECT_EQ(view->Session().Set(), (WordSetChoice{EWordSource::Short, false}));
    // The field passes F2 and Esc on to the screen.
    QTest::keyClick(&view->Field(), Qt::Key_F2);
    Paint();
    EXPECT_EQ(view->Session().Mode(), WordMode::kChoosing);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    Paint();
    EXPECT_EQ(view->Session().Mode(), WordMode::kTyping);
    EXPECT_TRUE(m_frame.m_messages.empty());
    // A click on a set chooses it as Enter does.
    view->OnLButtonDown(kWordLayout.rcSelect.center());
    ASSERT_EQ(view->Session().Mode(), WordMode::kChoosing);
    // While choosing, the sets are named controls, the highlight the focused one.
    const NamedAreas areas = view->Areas();
    ASSERT_EQ(areas.size(), 2u * kWordSources + 2);
    EXPECT_EQ(areas[size_t(view->FocusedArea())].strName, QString::fromUtf8("English 짧은 낱말"));
    view->OnLButtonDown(ChooserRow({EWordSource::Long, true}).center());
    EXPECT_EQ(view->Session().Set(), (WordSetChoice{EWordSource::Long, true}));
    EXPECT_EQ(view->Session().Mode(), WordMode::kTyping);
    QTest::keyClick(&view->Field(), Qt::Key_Escape);
    Paint();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}

}  // namespace
