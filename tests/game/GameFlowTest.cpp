// The game screen's steps without the screen: the word-set chooser, play, pause and the
// game's end, by keys and buttons, and the score kept once at the end.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include "engine/Figures.h"
#include "game/GameFlow.h"
#include "game/GameRules.h"

namespace {

// Drives the game flow with no window and no timer: the tests hand in the time with each call, and
// the links stand in for the word sets, the score store, the seed and the wall clock. What the
// flow asks for and what it keeps is logged in the two vectors, so a test can check both the calls
// and their number.
class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() : m_flow(Links()) {}

    // The lambdas hold this, so the links are good only as long as the fixture lives.
    GameLinks Links() {
        GameLinks links;
        links.words = [this](EGameSet set) {
            // EnglishKnown is the one set that comes back empty; each other set gives the same two
            // words and a notice.
            m_asked.push_back(set);
            return set == EGameSet::EnglishKnown ? GameSetWords{}
                                                 : GameSetWords{{"cat", "dog"}, "notice"};
        };
        links.keepScore = [this](const GameScore& score) {
            m_kept.push_back(score);
            // The list handed back has a 9999 row first and the game just played second, whatever
            // it scored. The tests of the best scores and of BestRow rest on this order.
            return std::vector<GameScore>{GameScore{"en-short", 9999, 9, 99, 300, 100, 5}, score};
        };
        // A fixed seed gives the same game on each run.
        links.seed = [] { return 17u; };
        links.wallMs = [] { return int64_t{1234}; };
        return links;
    }
    // Moves the clock a frame on before the key, so no two keys share a time.
    GameAction Key(int nKey) { return m_flow.OnKey(nKey, m_nNow += 16); }
    // Nothing is typed here, so words land until the lives are gone and the phase leaves Play.
    void PlayToTheEnd() {
        while (m_flow.Phase() == EGamePhase::Play) m_flow.Frame(m_nNow += 16);
    }

    // Both logs are declared before m_flow, so they are built before it and outlive it; the links
    // write into them.
    std::vector<EGameSet> m_asked;
    std::vector<GameScore> m_kept;
    CGameFlow m_flow;
    int64_t m_nNow = 1000;
};

}  // namespace

TEST_F(GameFlowTest, KeysMoveThroughChooserPlayPauseAndEnd) {
    const char* const kClick = "click.wav";
    // The rows are one sequence: each starts from the state the row before left, so adding or
    // moving a row changes what the later ones must expect. A null pSound means no sound, as
    // EXPECT_STREQ takes two nulls as equal and a null and a string as different.
    const struct {
        int nKey;
        EGamePhase phase;
        int nSelected;
        GameAction::What what;
        const char* pSound;
    } steps[] = {
        {Qt::Key_Down, EGamePhase::Choose, 1, GameAction::kAll, nullptr},
        {Qt::Key_Up, EGamePhase::Choose, 0, GameAction::kAll, nullptr},
        {Qt::Key_Up, EGamePhase::Choose, kGameSetCount - 1, GameAction::kAll, nullptr},  // round
        {Qt::Key_Tab, EGamePhase::Choose, 0, GameAction::kAll, nullptr},
        {Qt::Key_Return, EGamePhase::Play, 0, GameAction::kAll, kClick},  // 자주 쓰는 낱말 (한글)
        {Qt::Key_Space, EGamePhase::Play, 0, GameAction::kNothing, nullptr},  // the field's
        {Qt::Key_Escape, EGamePhase::Pause, 0, GameAction::kAll, nullptr},
        {Qt::Key_Escape, EGamePhase::Play, 0, GameAction::kAll, nullptr},  // Esc again resumes
        {Qt::Key_Escape, EGamePhase::Pause, 0, GameAction::kAll, nullptr},
        {Qt::Key_Down, EGamePhase::Pause, 1, GameAction::kAll, nullptr},
        {Qt::Key_Return, EGamePhase::Pause, 1, GameAction::kLeave, kClick},  // 시작화면
    };
    for (const auto& s : steps) {
        const GameAction action = Key(s.nKey);
        EXPECT_EQ(m_flow.Phase(), s.phase) << s.nKey;
        EXPECT_EQ(m_flow.Selected(), s.nSelected) << s.nKey;
        EXPECT_EQ(action.what, s.what) << s.nKey;
        EXPECT_STREQ(action.pSound, s.pSound) << s.nKey;
    }
    // Asked once, as play starts: moving through the chooser and resuming from a pause fetch no
    // words.
    EXPECT_EQ(m_asked, std::vector<EGameSet>{EGameSet::KoreanFrequent});
    EXPECT_EQ(m_flow.Notice(), "notice") << "what the set's words come with is shown in play";
    EXPECT_TRUE(m_kept.empty());
}

// Enter, or Space on its own, submits the field; Shift+Space is the field's language key, and
// every other key the field's own. Each change of the field, at a frame or a submit, is a
// stroke; and each word typed earns its sound.
TEST_F(GameFlowTest, FieldKeysSubmitAndEveryChangeOfTheFieldIsAStroke) {
    m_flow.Press(static_cast<int>(EGameSet::EnglishShort), m_nNow);
    while (m_flow.Game()->Words().empty()) m_flow.Frame(m_nNow += 16);
    // The last argument says whether the field changed since the last frame. True, false, true
    // makes two strokes, which is where nStrokes starts.
    m_flow.Frame(m_nNow += 16, true);
    m_flow.Frame(m_nNow += 16, false);
    m_flow.Frame(m_nNow += 16, true);
    const struct {
        const char* name;
        int nQtKey;
        bool bModifiers;
        bool bSubmits;
    } keys[] = {
        {"Return", Qt::Key_Return, false, true}, {"KeypadEnter", Qt::Key_Enter, false, true},
        {"Space", Qt::Key_Space, false, true},   {"ShiftSpace", Qt::Key_Space, true, false},
        {"ALetter", Qt::Key_A, false, false},
    };
    int nStrokes = 2;
    for (const auto& k : keys) {
        // The last value marks the field as changed. The three keys that submit add a stroke each,
        // 2 + 3 = 5; the other two return no action and add none, even with the mark set.
        const auto action =
            m_flow.OnFieldKey({k.nQtKey, k.bModifiers, QStringLiteral("zzz"), true}, m_nNow);
        EXPECT_EQ(action.has_value(), k.bSubmits) << k.name;
        if (!action) continue;
        ++nStrokes;
        EXPECT_TRUE(action->bTyped) << k.name;
        EXPECT_TRUE(action->events.bWrong) << k.name;
        EXPECT_STREQ(action->pSound, "miss.wav") << k.name;
    }
    // Checked before the next submit, which would count one stroke more.
    EXPECT_EQ(m_flow.Game()->Speed(), PerMinute(nStrokes, double(m_flow.Game()->GameMs())));
    const QString word = m_flow.Game()->Words().front().text;
    EXPECT_STREQ(m_flow.OnFieldKey({Qt::Key_Return, false, word, true}, m_nNow)->pSound,
                 "clear.wav");
}

TEST_F(GameFlowTest, ASetWithoutWordsKeepsTheChooser) {
    EXPECT_EQ(m_flow.Press(static_cast<int>(EGameSet::EnglishKnown), m_nNow).what,
              GameAction::kAll);
    // The set came back empty, so no game is made and Game() stays null.
    EXPECT_EQ(m_flow.Phase(), EGamePhase::Choose);
    EXPECT_EQ(m_flow.Game(), nullptr);
}

TEST_F(GameFlowTest, NoFramesWhilePausedOrHidden) {
    m_flow.Press(static_cast<int>(EGameSet::EnglishShort), m_nNow);
    EXPECT_TRUE(m_flow.NeedsFrames());
    m_flow.Frame(m_nNow += 3000);
    const int64_t nPlayed = m_flow.Game()->GameMs();
    m_flow.Hide(m_nNow);
    EXPECT_EQ(m_flow.Phase(), EGamePhase::Pause);
    EXPECT_FALSE(m_flow.NeedsFrames());
    EXPECT_EQ(m_flow.FallingGame(), nullptr) << "a pause hides the words";
    EXPECT_NE(m_flow.ShownGame(), nullptr) << "and keeps the figures";
    // The minute passes while paused. Resuming at the new time and playing one frame must add 16
    // ms to the game's time, not 60016.
    EXPECT_EQ(m_flow.Frame(m_nNow += 60000).what, GameAction::kNothing);
    m_flow.Press(0, m_nNow);  // 계속하기
    m_flow.Frame(m_nNow += 16);
    EXPECT_EQ(m_flow.Game()->GameMs(), nPlayed + 16);
}

TEST_F(GameFlowTest, AnEndedGameKeepsItsScoreOnceAndShowsTheBest) {
    m_flow.Press(static_cast<int>(EGameSet::EnglishShort), m_nNow);
    // One frame is enough for a word to be there, as the first is due at once; front() needs it.
    m_flow.Frame(m_nNow += 16);
    m_flow.Submit(m_flow.Game()->Words().front().text, m_nNow);
    PlayToTheEnd();
    EXPECT_EQ(m_flow.Phase(), EGamePhase::Over);
    ASSERT_EQ(m_kept.size(), 1u);
    EXPECT_EQ(m_kept[0].set, "en-short");
    EXPECT_EQ(m_kept[0].nWords, 1);
    EXPECT_EQ(m_kept[0].nScore, m_flow.Game()->Score());
    EXPECT_EQ(m_kept[0].nAtMs, 1234);
    EXPECT_EQ(m_kept[0].nPlayedMs, m_flow.Game()->GameMs())
        << "its time counts in the practice time";
    // Rows count from 0: the 9999 row is 0 and this game is 1.
    EXPECT_EQ(m_flow.BestRow(), 1);
    // A frame after the end must not keep the score a second time.
    m_flow.Frame(m_nNow += 16);
    EXPECT_EQ(m_kept.size(), 1u);
    // 다시 하기: the chooser again, on the set just played.
    EXPECT_EQ(m_flow.Press(0, m_nNow).what, GameAction::kAll);
    EXPECT_EQ(m_flow.Phase(), EGamePhase::Choose);
    EXPECT_EQ(m_flow.Selected(), static_cast<int>(EGameSet::EnglishShort));
    EXPECT_EQ(m_flow.ShownGame(), nullptr) << "the chooser names no set and counts no words";
}

TEST_F(GameFlowTest, ButtonsLieInsideTheirPanels) {
    EXPECT_EQ(m_flow.Buttons().size(), size_t(kGameSetCount));
    EXPECT_EQ(m_flow.ButtonAt(m_flow.Buttons()[2].center()), 2);
    EXPECT_EQ(m_flow.ButtonAt(QPoint(0, 0)), -1);
    // Select tells whether the selection changed: true on moving to 3, false when 3 is already
    // selected.
    EXPECT_TRUE(m_flow.Select(3));
    EXPECT_FALSE(m_flow.Select(3));
}

TEST_F(GameFlowTest, AGameThatEndsAsAWordIsTypedEndsAsAFrameEndsIt) {
    m_flow.Press(static_cast<int>(EGameSet::EnglishShort), m_nNow);
    while (m_flow.Game()->Lives() > 1) m_flow.Frame(m_nNow += 16);
    // Submit moves the game on to the time it is given, so the last word can land inside it. "zzz"
    // matches no word and costs no life itself; the loop leaves action holding the submit that
    // ended the game, whose sound is the game's end and not the miss.
    GameAction action;
    while (m_flow.Phase() == EGamePhase::Play) action = m_flow.Submit("zzz", m_nNow += 16);
    EXPECT_EQ(action.what, GameAction::kAll);  // the whole screen shows the end
    EXPECT_TRUE(action.events.bOver);
    EXPECT_STREQ(action.pSound, "gameover.wav");
    EXPECT_EQ(m_flow.Phase(), EGamePhase::Over);
    EXPECT_EQ(m_kept.size(), 1u);
}

// A game left alone is kept as played but is no best score: the ten best shown leave it out.
TEST_F(GameFlowTest, AGameWithNoWordClearedIsNoBestScore) {
    m_flow.Press(static_cast<int>(EGameSet::EnglishShort), m_nNow);
    PlayToTheEnd();
    ASSERT_EQ(m_kept.size(), 1u);
    EXPECT_EQ(m_kept[0].nWords, 0);
    // The link returned two rows; the flow drops the one with no word cleared, so only the 9999
    // row is left and no row is marked as this game's.
    ASSERT_EQ(m_flow.Best().size(), 1u);
    EXPECT_EQ(m_flow.Best()[0].nScore, 9999);
    EXPECT_EQ(m_flow.BestRow(), -1);
}

// ← and → in the chooser set the level the next game starts at, within 1 to 5; the game
// starts there, rises from there, and the chooser keeps the choice for the next game.
TEST_F(GameFlowTest, TheChooserSetsTheStartingLevel) {
    // Left at level 1 changes nothing and asks for no repaint; the two Rights then go 1, 2, 3.
    for (const int nKey : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right})
        EXPECT_EQ(Key(nKey).what, nKey == Qt::Key_Left ? GameAction::kNothing : GameAction::kAll);
    EXPECT_EQ(m_flow.StartLevel(), 3);
    // Five more from 3 would be 8; the level stops at the highest start level.
    for (int i = 0; i < 5; ++i) Key(Qt::Key_Right);
    EXPECT_EQ(m_flow.StartLevel(), kHighestStartLevel);
    EXPECT_EQ(m_flow.Selected(), 0) << "← and → leave the set alone";
    Key(Qt::Key_Return);
    EXPECT_EQ(m_flow.Game()->Level(), kHighestStartLevel);
    // Counts submits that cleared something, not frames. The check of the phase ends the loop
    // should the game end first, as nothing could be cleared after that.
    for (int i = 0; i < kWordsPerLevel && m_flow.Phase() == EGamePhase::Play;) {
        m_flow.Frame(m_nNow += 16);
        for (const FallingWord& word : m_flow.Game()->Words()) {
            if (m_flow.Submit(word.text, m_nNow).events.nCleared > 0) ++i;
            // One word a frame: Submit can take words out of the game, so the walk over them does
            // not go on after it.
            break;
        }
    }
    // The limit holds for the starting level only; play rises past it.
    EXPECT_EQ(m_flow.Game()->Level(), kHighestStartLevel + 1);
}

TEST(GameTypedPartTest, TheTypedTextShowsOnTheWordsItBegins) {
    const struct {
        const char *word, *typed;
        int nPart;
    } rows[] = {
        {"하늘", "", 0},     {"하늘", "하", 1}, {"하늘", "하느", 1},    // 느 still composing
        {"하늘", "하늘", 2}, {"하늘", "허", 0}, {"하늘", "하늘다", 2},  // a key too many
        {"sky", "sk", 2},    {"sky", "sx", 1},  {"sky", "skyx", 3},    {"sky", "x", 0},
    };
    // The part is counted in characters, not UTF-8 bytes: "하늘" typed in full gives 2. It stops at
    // the first character that differs, so "sx" on "sky" gives 1, and never exceeds the word, so
    // "skyx" gives 3.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        EXPECT_EQ(TypedPart(QString::fromUtf8(r.word), QString::fromUtf8(r.typed)), r.nPart);
    }
}
