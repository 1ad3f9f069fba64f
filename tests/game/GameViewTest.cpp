// The game screen bound to its flow, offscreen on the test clock: the typing field submits
// words with Enter or Space, frames run only while a game is played and shown, each frame
// repaints only what moved, and the sounds follow what happened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "engine/Figures.h"
#include "game/GameLayout.h"
#include "game/GameView.h"
#include "platform/InputMode.h"
#include "platform/TypingField.h"
#include "testing/Fakes.h"

namespace {

// The screen with a record of the areas each paint redrew.
class CRecordingGameView : public CGameView {
public:
    using CGameView::CGameView;
    QRegion m_painted;

protected:
    void OnDraw(QPainter& dc) override {
        m_painted += dc.clipBoundingRect().toAlignedRect();
        CGameView::OnDraw(dc);
    }
};

class GameViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetInputMode(InputMode::Alpha);
        CScreenView::SetManualTimersForTesting(true);
        GameLinks links;
        links.words = [](EGameSet) { return GameSetWords{{"cat", "dog", "sun"}, {}}; };
        links.keepScore = [this](const GameScore& score) {
            m_kept.push_back(score);
            return std::vector<GameScore>{score};
        };
        links.seed = [] { return 3u; };
        links.wallMs = [] { return int64_t{0}; };
        m_pView = std::make_unique<CRecordingGameView>(&m_frame, std::move(links), m_sound.On());
        m_pView->OnInitialUpdate();
        m_frame.show();
        Flush();
    }
    void TearDown() override { CScreenView::SetManualTimersForTesting(false); }

    static void Flush() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    void Key(QWidget* pTo, int nKey, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, text);
        QApplication::sendEvent(pTo, &press);
    }
    /// Frames of 16 ms until done() or nMaxMs have passed.
    bool Frames(const std::function<bool()>& done, int64_t nMaxMs = 60000) {
        for (int64_t t = 0; t < nMaxMs; t += CGameView::kFrameMs) {
            m_clock.Advance(CGameView::kFrameMs);
            m_pView->OnTimer(CGameView::kFrameTimer);
            if (done()) return true;
        }
        return false;
    }
    const CGameSession& Game() { return *m_pView->Flow().Game(); }
    void StartEnglishShort() {
        for (int i = 0; i < static_cast<int>(EGameSet::EnglishShort); ++i)
            Key(m_pView.get(), Qt::Key_Down);
        Key(m_pView.get(), Qt::Key_Return);
    }

    CTestClock m_clock;
    CSoundRecorder m_sound;
    CFakeFrame m_frame;
    std::unique_ptr<CRecordingGameView> m_pView;
    std::vector<GameScore> m_kept;
};

}  // namespace

TEST_F(GameViewTest, TypedWordsAreSubmittedByEnterOrSpace) {
    StartEnglishShort();
    ASSERT_EQ(m_pView->Flow().Phase(), EGamePhase::Play);
    EXPECT_TRUE(m_pView->IsTimerRunning(CGameView::kFrameTimer));
    ASSERT_TRUE(Frames([&] { return Game().Words().size() >= 2; }));
    const struct {
        int nKey;
        const char* text;
        int nCleared;
        const char* sound;
    } cases[] = {
        {Qt::Key_Return, "", 0, nullptr},
        {Qt::Key_Space, "zzz", 0, "miss.wav"},
        {Qt::Key_Return, nullptr, 1, "clear.wav"},  // the lowest word
        {Qt::Key_Space, nullptr, 2, "clear.wav"},
    };
    for (const auto& c : cases) {
        m_sound.m_played.clear();
        const QString typed = c.text ? QString::fromUtf8(c.text) : Game().Words().front().text;
        m_pView->Field().SetText(typed.toStdString());
        Key(&m_pView->Field(), c.nKey, c.nKey == Qt::Key_Space ? QStringLiteral(" ") : QString());
        EXPECT_EQ(Game().Cleared(), c.nCleared) << typed.toStdString();
        EXPECT_TRUE(m_pView->Field().GetText().empty()) << "the field empties";
        EXPECT_EQ(m_sound.m_played,
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

// Every change of the field is a stroke as it happens, not at the next frame, which may be
// seconds away while the sky is empty.
TEST_F(GameViewTest, EachChangeOfTheFieldIsAStrokeAtOnce) {
    StartEnglishShort();
    ASSERT_TRUE(Frames([&] { return !Game().Words().empty(); }));
    const int64_t nPlayed = Game().GameMs();
    for (const char ch : {'c', 'a', 't'}) {
        Key(&m_pView->Field(), Qt::Key_A + (ch - 'a'), QString(QLatin1Char(ch)));
        Flush();
    }
    EXPECT_EQ(m_pView->Field().GetText(), "cat");
    EXPECT_EQ(Game().Speed(), PerMinute(3, static_cast<double>(nPlayed)));
}

TEST_F(GameViewTest, AFrameRepaintsOnlyWhatMoved) {
    StartEnglishShort();
    ASSERT_TRUE(Frames([&] { return Game().Words().size() >= 2; }));
    Flush();
    m_pView->m_painted = QRegion();
    // The first frame at which a word has moved a pixel: one that shows nothing new paints nothing.
    Frames([&] {
        Flush();
        return !m_pView->m_painted.isEmpty();
    });
    QRegion words;
    for (const FallingWord& w : Game().Words()) words += CGameSession::WordRect(w);
    EXPECT_TRUE((words - m_pView->m_painted).isEmpty()) << "every word where it is now";
    // A frame's repaint is a few word boxes, far from the whole screen.
    int nArea = 0;
    for (const QRect& rc : m_pView->m_painted) nArea += rc.width() * rc.height();
    EXPECT_LT(nArea, 600 * 380 / 10);
}

TEST_F(GameViewTest, NoFramesWhilePausedOrHiddenAndTheEndKeepsTheScore) {
    StartEnglishShort();
    Key(m_pView.get(), Qt::Key_Escape);
    EXPECT_EQ(m_pView->Flow().Phase(), EGamePhase::Pause);
    EXPECT_FALSE(m_pView->IsTimerRunning(CGameView::kFrameTimer));
    Key(m_pView.get(), Qt::Key_Return);  // 계속하기
    EXPECT_TRUE(m_pView->IsTimerRunning(CGameView::kFrameTimer));
    m_pView->hide();
    EXPECT_EQ(m_pView->Flow().Phase(), EGamePhase::Pause);
    EXPECT_FALSE(m_pView->IsTimerRunning(CGameView::kFrameTimer));
    m_pView->show();
    Key(m_pView.get(), Qt::Key_Escape);  // Esc in the pause resumes
    m_sound.m_played.clear();
    ASSERT_TRUE(Frames([&] { return m_pView->Flow().Phase() == EGamePhase::Over; }));
    EXPECT_FALSE(m_pView->IsTimerRunning(CGameView::kFrameTimer));
    ASSERT_EQ(m_kept.size(), 1u);
    EXPECT_EQ(m_kept[0].nSpeed, 0) << "nothing typed, no strokes";
    EXPECT_EQ(m_sound.m_played.back(), "gameover.wav");
    Key(m_pView.get(), Qt::Key_Escape);
    Flush();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}
