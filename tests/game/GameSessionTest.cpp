// The falling-words game without its screen: words fall by the time that passes, a word
// typed clears the matching one nearest the ground, landed words cost lives, and levels,
// effects and pauses change the fall, all on a clock the tests move.
#include <gtest/gtest.h>

#include <functional>

#include "game/GameRules.h"
#include "game/GameSession.h"

namespace {

const std::vector<QString> kWords = {"cat", "dog", "sun", "sky", "tree", "moon", "star", "rain"};
constexpr int64_t kStart = 1000;
constexpr int64_t kFrameMs = 16;

class GameSessionTest : public ::testing::Test {
protected:
    /// Moves the game on frame by frame until done() or nMaxMs have passed; false on timeout.
    bool PlayUntil(CGameSession& game, const std::function<bool()>& done, int64_t nMaxMs = 120000) {
        for (const int64_t nEnd = m_nNow + nMaxMs; m_nNow < nEnd;) {
            m_events = game.Advance(m_nNow += kFrameMs);
            if (done()) return true;
        }
        return false;
    }
    /// Types every falling word as soon as it shows, until nWords are cleared.
    void ClearWords(CGameSession& game, int nWords) {
        while (game.Cleared() < nWords) {
            ASSERT_TRUE(PlayUntil(game, [&] { return !game.Words().empty(); }));
            game.Submit(game.Words().front().text, m_nNow);
        }
    }

    int64_t m_nNow = kStart;
    GameEvents m_events;
};

}  // namespace

TEST_F(GameSessionTest, WordsFallByTimeNotByFrames) {
    // The same seed stepped in frames of 7, 16 and 50 ms: the same words at the same places.
    std::vector<std::vector<FallingWord>> seen;
    for (const int64_t nStep : {7, 16, 50}) {
        CGameSession game(kWords, 42, kStart);
        for (int64_t t = kStart; t < kStart + 7000; t += nStep) game.Advance(t);
        game.Advance(kStart + 7000);
        seen.push_back(game.Words());
    }
    ASSERT_FALSE(seen[0].empty());
    for (const auto& words : seen) {
        ASSERT_EQ(words.size(), seen[0].size());
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].text, seen[0][i].text);
            EXPECT_DOUBLE_EQ(words[i].dX, seen[0][i].dX);
            EXPECT_NEAR(words[i].dY, seen[0][i].dY, 1e-6);
        }
    }
    // The first word has fallen 7 s at level 1's speed.
    EXPECT_NEAR(seen[0][0].dY, FallSpeed(1) * 7, 1e-6);
}

TEST_F(GameSessionTest, ATypedWordClearsTheMatchNearestTheGround) {
    CGameSession game({"cat"}, 3, kStart);  // one word: every word falling is "cat"
    ASSERT_TRUE(PlayUntil(game, [&] { return game.Words().size() == 2; }));
    const int nLowest = game.Words()[0].nId;
    const struct {
        const char* typed;
        bool bWrong;
        int nCleared;
        size_t nLeft;
    } cases[] = {
        {"", false, 0, 2},       // nothing typed: nothing happens
        {"cap", true, 0, 2},     // not on screen: no life lost
        {" cat ", false, 1, 1},  // the lower one goes
    };
    for (const auto& c : cases) {
        const GameEvents events = game.Submit(QString::fromUtf8(c.typed), m_nNow);
        EXPECT_EQ(events.bWrong, c.bWrong) << c.typed;
        EXPECT_EQ(events.nCleared, c.nCleared) << c.typed;
        EXPECT_EQ(game.Words().size(), c.nLeft) << c.typed;
    }
    EXPECT_NE(game.Words()[0].nId, nLowest);
    EXPECT_EQ(game.Lives(), kStartLives);
    EXPECT_EQ(game.Score(), WordScore(3, 1));
    EXPECT_EQ(game.Accuracy(), 50);  // "cap" and "cat"; the empty submit does not count
    ASSERT_EQ(game.Bursts().size(), 1u);
    EXPECT_FALSE(game.Bursts()[0].bLanded);
}

TEST_F(GameSessionTest, LandedWordsCostLivesUntilTheGameEnds) {
    CGameSession game(kWords, 5, kStart);
    int nLanded = 0;
    ASSERT_TRUE(PlayUntil(game, [&] {
        nLanded += m_events.nLanded;
        return game.IsOver();
    }));
    EXPECT_TRUE(m_events.bOver);
    EXPECT_EQ(nLanded, kStartLives);
    EXPECT_EQ(game.Lives(), 0);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_FALSE(game.Missed().empty());
    // Over, nothing moves, and a word typed counts for nothing.
    const std::vector<FallingWord> frozen = game.Words();
    game.Advance(m_nNow + 5000);
    EXPECT_EQ(game.Words().size(), frozen.size());
    if (!frozen.empty()) {
        EXPECT_EQ(game.Words()[0].dY, frozen[0].dY);
    }
    EXPECT_EQ(game.Submit(frozen.empty() ? "cat" : frozen[0].text, m_nNow + 5000).nCleared, 0);
}

TEST_F(GameSessionTest, EveryTenWordsRaiseTheLevel) {
    CGameSession game(kWords, 9, kStart);
    const struct { int nCleared, nLevel; } cases[] = {{9, 1}, {10, 2}, {25, 3}};
    for (const auto& c : cases) {
        ClearWords(game, c.nCleared);
        EXPECT_EQ(game.Level(), c.nLevel) << c.nCleared;
    }
    // The score grows with the level: the same word scores more at level 3 than at 1.
    EXPECT_GT(WordScore(3, 3), WordScore(3, 1));
    EXPECT_GT(FallSpeed(2), FallSpeed(1));
    EXPECT_GT(WordsAtOnce(2), WordsAtOnce(1));
    EXPECT_LT(SpawnGapMs(2), SpawnGapMs(1));
}

TEST_F(GameSessionTest, ColouredWordsSetOffTheirEffects) {
    for (const ESpecial special : {ESpecial::Slow, ESpecial::Clear, ESpecial::Life}) {
        CGameSession game(kWords, 11, m_nNow);
        // Once a life is gone (so that one can be repaired), every other word is typed as
        // it shows, until a word of the effect shows.
        QString target;
        ASSERT_TRUE(PlayUntil(
            game,
            [&] {
                if (game.Lives() == kStartLives) return false;
                for (const FallingWord& w : game.Words()) {
                    if (w.special == special) target = w.text;
                }
                if (target.isEmpty() && !game.Words().empty())
                    game.Submit(game.Words().front().text, m_nNow);
                return !target.isEmpty();
            },
            600000));
        const int nLives = game.Lives();
        const GameEvents events = game.Submit(target, m_nNow);
        EXPECT_EQ(events.special, special);
        switch (special) {
            case ESpecial::Slow: {
                EXPECT_TRUE(game.IsSlowed());
                ASSERT_TRUE(PlayUntil(game, [&] { return !game.Words().empty(); }));
                const double dBefore = game.Words()[0].dY;
                game.Advance(m_nNow + 100);
                EXPECT_NEAR(game.Words()[0].dY - dBefore,
                            FallSpeed(game.Level()) * 0.1 * kSlowFactor, 1e-6);
                m_nNow += 100;
                EXPECT_TRUE(PlayUntil(
                    game, [&] { return !game.IsSlowed(); }, kSlowMs));
                break;
            }
            case ESpecial::Clear:
                EXPECT_TRUE(game.Words().empty());
                EXPECT_GE(events.nCleared, 1);
                break;
            case ESpecial::Life:
                EXPECT_EQ(game.Lives(), std::min(kStartLives, nLives + 1));
                break;
            case ESpecial::None:
                break;
        }
    }
}

TEST_F(GameSessionTest, NothingFallsWhilePaused) {
    CGameSession game(kWords, 4, kStart);
    ASSERT_TRUE(PlayUntil(game, [&] { return !game.Words().empty(); }));
    game.Pause(m_nNow);
    const double dY = game.Words()[0].dY;
    const int64_t nPlayed = game.GameMs();
    game.Advance(m_nNow + 60000);
    EXPECT_EQ(game.Words()[0].dY, dY);
    EXPECT_EQ(game.Submit(game.Words()[0].text, m_nNow + 60000).nCleared, 0);
    // Back after a minute: the words go on from where they stood, the pause not played.
    m_nNow += 60000;
    game.Resume(m_nNow);
    game.Advance(m_nNow + kFrameMs);
    EXPECT_NEAR(game.Words()[0].dY, dY + FallSpeed(1) * kFrameMs / 1000.0, 1e-6);
    EXPECT_EQ(game.GameMs(), nPlayed + kFrameMs);
}

TEST_F(GameSessionTest, SpeedCountsStrokesOverTheTimePlayed) {
    CGameSession game(kWords, 4, kStart);
    EXPECT_EQ(game.Speed(), 0);
    for (int i = 0; i < 30; ++i) game.OnStroke();
    for (int64_t t = kStart; t <= kStart + 10000; t += 50) game.Advance(t);
    EXPECT_EQ(game.Speed(), 30 * 60000 / game.GameMs());
}

TEST_F(GameSessionTest, AnEmptySetDropsNothing) {
    CGameSession game({}, 1, kStart);
    for (int64_t t = kStart; t < kStart + 30000; t += 50) game.Advance(t);
    EXPECT_TRUE(game.Words().empty());
    EXPECT_FALSE(game.IsOver());
}

// Frames come when they show a change: every 16 ms while a burst plays, else once the words
// have fallen a device pixel (20 pixels a second at level 1: 50 ms at 100 %, 25 ms at 200 %),
// and with nothing in the sky when the next word comes.
TEST_F(GameSessionTest, FramesComeAsOftenAsTheyShowAChange) {
    CGameSession game(kWords, 7, m_nNow);
    EXPECT_EQ(game.FrameMs(1.0), kShortestFrameMs) << "the first word is due at once";
    game.Advance(m_nNow += kFrameMs);
    ASSERT_EQ(game.Words().size(), 1u);
    EXPECT_EQ(game.FrameMs(1.0), 50);
    EXPECT_EQ(game.FrameMs(2.0), 25);
    EXPECT_EQ(game.FrameMs(0.1), kLongestFrameMs);
    CGameSession fast(kWords, 7, m_nNow, 20);
    fast.Advance(m_nNow + kFrameMs);
    EXPECT_EQ(fast.FrameMs(4.0), kShortestFrameMs);
    ASSERT_TRUE(PlayUntil(game, [&] { return !game.Words().empty(); }));
    game.Submit(game.Words().front().text, m_nNow);
    ASSERT_TRUE(game.Words().empty());
    EXPECT_EQ(game.FrameMs(1.0), kShortestFrameMs) << "the cleared word's burst";
    ASSERT_TRUE(PlayUntil(game, [&] { return game.Bursts().empty(); }));
    EXPECT_EQ(game.FrameMs(1.0), SpawnGapMs(1) - (game.GameMs() % SpawnGapMs(1)))
        << "the empty sky sleeps until the next word";
    game.Advance(m_nNow += game.FrameMs(1.0));
    EXPECT_EQ(game.Words().size(), 1u) << "which comes when that frame does";
}
