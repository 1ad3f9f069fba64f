// What the key screen does, without the screen: keys and buttons in, what the session
// reports and asks for out, on a clock the tests move.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "keys/KeyScreenLayout.h"
#include "keys/KeySession.h"
#include "platform/Random.h"
#include "testing/KeyFakes.h"

namespace {

// Holds what a session reaches through its links: the store, the corpora and the logs the tests
// read. The links capture the fixture and point into it, so these members must outlive the
// sessions, which the tests keep as locals.
class KeySessionTest : public ::testing::Test {
protected:
    // Twelve keys in the order the drill brings them in: later tests count on the twelve ("6/12")
    // and on 'l' following "asdfjk". The seed is set before a session is opened, because opening
    // one already draws a line.
    KeySessionTest() {
        m_corpus.keyOrder = "asdfjkl;ghei";
        SeedRandom(7);
    }

    // "2" names the Korean layout even when the session opens in English. The English side goes by
    // "en", which is the name tests use to plant or read a state in m_store.
    std::unique_ptr<CKeySession> Open(bool bKorean = false) {
        KeySessionLinks links;
        links.pStore = &m_store;
        links.corpus = [this](const CKeyLayout&) -> const DrillCorpus& {
            return m_bNoTexts ? m_empty : m_corpus;
        };
        // The logs of different layouts write their ids to one shared list, so a test can read
        // which layout's records got a stroke, and in what order.
        links.records = [this](const std::string& id) {
            return std::make_unique<CStrokeLog>(id, &m_recordedLayouts);
        };
        links.writeRecords = [this] { ++m_nRecordWrites; };
        links.tell = [this](const QString& text) { m_told.push_back(text); };
        links.stagePassed = [this](const QString& stage) { m_classEvents.push_back(stage); };
        // Passed stages and the drill's keys go into the same list, so a test that counts its
        // entries notices an unexpected report of either kind. The '|' parts the introduced keys
        // from the weakest.
        links.drillKeys = [this](const QString& introduced, const QString& weakest) {
            m_classEvents.push_back(introduced + u'|' + weakest);
        };
        return std::make_unique<CKeySession>(std::move(links), "2", bKorean);
    }

    /// Strikes the key expected (or another), 200 ms after the last.
    KeyOutcome Strike(CKeySession& session, bool bRight = true) {
        // The expected key is read before the strike, since a right strike moves it on. The wrong
        // key is 'a', or 's' where 'a' is expected, so it can never be right by chance. The clock
        // moves first: the first strike of a test falls at 1200, and steady right strikes come to
        // 60000 / 200 = 300 keys a minute.
        const char expected = session.Run().Expected();
        return session.Strike(bRight ? expected : (expected == 'a' ? 's' : 'a'), m_nNow += 200);
    }

    // A key that gives no character, with both flags clear, as the command keys need. Typed
    // characters go through Strike, or are spelt out in full where a test needs a flag or a
    // character.
    static KeyInput QtKey(int nKey) { return KeyInput{nKey, 0, false, false}; }

    DrillCorpus m_corpus, m_empty;
    bool m_bNoTexts = false;
    CMemoryDrillStore m_store;
    std::vector<std::string> m_recordedLayouts;
    int m_nRecordWrites = 0;
    std::vector<QString> m_told;
    std::vector<QString> m_classEvents;  ///< stages passed, the drill's keys told the class
    // Moved by Strike alone and shared by the sessions a test opens one after another. OnKey is
    // handed the time as it stands, so commands take no time.
    int64_t m_nNow = 1000;
    char m_firstExpected = 0;
};

}  // namespace

// Tab and Backtab go round in a ring: back from the home row is the drill, and on from the drill
// is the home row. The page keys act in the drill but do nothing in a classic stage, and Return
// does nothing while a stage is unfinished. The 'q' rows show that the character makes a stroke,
// even under an unknown Qt key, while the last flag keeps the same 'q' from being struck.
TEST_F(KeySessionTest, KeysChooseStagesLanguageAndTargetAndLeave) {
    const struct {
        Stage from;
        KeyInput input;
        KeyOutcome::What what;
        Stage stage;
        bool bKorean;
    } cases[] = {
        {Stage::HomeRow, QtKey(Qt::Key_F6), KeyOutcome::kAll, Stage::ShiftedKeys, false},
        {Stage::HomeRow, QtKey(Qt::Key_Tab), KeyOutcome::kAll, Stage::UpperRow, false},
        {Stage::HomeRow, QtKey(Qt::Key_Backtab), KeyOutcome::kAll, Stage::Adaptive, false},
        {Stage::Adaptive, QtKey(Qt::Key_Tab), KeyOutcome::kAll, Stage::HomeRow, false},
        {Stage::HomeRow, QtKey(Qt::Key_Hangul), KeyOutcome::kAll, Stage::HomeRow, true},
        {Stage::LowerRow, {Qt::Key_Alt, 0, true, true}, KeyOutcome::kAll, Stage::LowerRow, true},
        {Stage::HomeRow, QtKey(Qt::Key_PageUp), KeyOutcome::kNothing, Stage::HomeRow, false},
        {Stage::Adaptive, QtKey(Qt::Key_PageDown), KeyOutcome::kFigures, Stage::Adaptive, false},
        {Stage::HomeRow, QtKey(Qt::Key_Return), KeyOutcome::kNothing, Stage::HomeRow, false},
        {Stage::HomeRow,
         {Qt::Key_Q, 'q', false, true},
         KeyOutcome::kNothing,
         Stage::HomeRow,
         false},
        {Stage::HomeRow,
         {Qt::Key_unknown, 'q', false, false},
         KeyOutcome::kStruck,
         Stage::HomeRow,
         false},
        {Stage::HomeRow,
         {Qt::Key_unknown, 0, false, false},
         KeyOutcome::kNothing,
         Stage::HomeRow,
         false},
        {Stage::HomeRow, QtKey(Qt::Key_Escape), KeyOutcome::kLeave, Stage::HomeRow, false},
    };
    for (const auto& c : cases) {
        auto session = Open();
        session->ChooseStage(c.from);
        EXPECT_EQ(session->OnKey(c.input, m_nNow).what, c.what) << c.input.nQtKey;
        EXPECT_EQ(session->CurrentStage(), c.stage) << c.input.nQtKey;
        EXPECT_EQ(session->IsKorean(), c.bKorean) << c.input.nQtKey;
        EXPECT_EQ(session->Layout().Id(), c.bKorean ? "2" : "en");
    }
    // Counted over the whole table, not per row, so the rows that change stage or language must
    // not write the records either.
    EXPECT_EQ(m_nRecordWrites, 1) << "leaving writes the struck keys";
    EXPECT_TRUE(m_told.empty());
}

TEST_F(KeySessionTest, ButtonsAskTheSameAsTheirKeys) {
    auto session = Open(true);
    EXPECT_EQ(PressButton(*session, kEnglishButton).what, KeyOutcome::kAll);
    EXPECT_FALSE(session->IsKorean());
    // Choosing the language already in use changes nothing, so there is nothing to redraw.
    EXPECT_EQ(PressButton(*session, kEnglishButton).what, KeyOutcome::kNothing);
    // The button's rectangle can be asked for in any stage, but a hit test there finds no button
    // until the drill is open.
    EXPECT_EQ(ButtonAt(*session, ButtonRect(kTargetUpButton).center()), -1)
        << "the target shows only in the drill";
    PressButton(*session, kFirstStageButton + int(Stage::Adaptive));
    ASSERT_TRUE(session->Drill());
    EXPECT_EQ(ButtonAt(*session, ButtonRect(kTargetUpButton).center()), kTargetUpButton);
    PressButton(*session, kTargetUpButton);
    // Nothing was stored for this layout, so the target starts at its default and one press adds
    // one step.
    EXPECT_EQ(session->Drill()->State().nTargetKpm, kDefaultTargetKpm + kTargetStep);
    EXPECT_TRUE(IsButtonOn(*session, kFirstStageButton + int(Stage::Adaptive)));
    EXPECT_EQ(PressButton(*session, kHomeButton).what, KeyOutcome::kLeave);
}

// A press moves the target by 10, as 200 to 230 in three presses shows, and is cut off at the
// bound: 55 goes to 50, not 45, and stays there for the other two presses; 995 goes to 1000, not
// 1005. No key is struck, so the presses alone move it.
TEST_F(KeySessionTest, TheTargetStaysWithinItsBounds) {
    const struct {
        int nStart;
        int nKey;
        int nPresses;
        int nTarget;
    } cases[] = {
        {60, Qt::Key_PageDown, 1, 50},
        {55, Qt::Key_PageDown, 3, 50},
        {995, Qt::Key_PageUp, 2, 1000},
        {200, Qt::Key_PageUp, 3, 230},
    };
    for (const auto& c : cases) {
        m_store.m_states["en"].nTargetKpm = c.nStart;
        auto session = Open();
        session->ChooseStage(Stage::Adaptive);
        for (int i = 0; i < c.nPresses; ++i) session->OnKey(QtKey(c.nKey), m_nNow);
        EXPECT_EQ(session->Drill()->State().nTargetKpm, c.nTarget) << c.nStart;
    }
}

// The single miss comes first, at 1200, and the hundredth right key at 21200. The speed leaves out
// the first right key and counts from the first press, miss included: 99 keys in 20000 ms are 297
// a minute. Accuracy is 100 of 101 strikes, 99 %.
TEST_F(KeySessionTest, AStageEndsAfterItsKeysWithItsReportAndEnterStartsItAgain) {
    auto session = Open();
    session->ChooseStage(Stage::UpperRow);
    // Kept before the miss, because the report names the key that was expected, not the one struck
    // by mistake.
    m_firstExpected = session->Run().Expected();
    Strike(*session, false);
    KeyOutcome last;
    for (int i = 0; i < kStageKeys; ++i) {
        // Checked before each right key: the earlier miss must not count towards the stage's
        // length, or the stage would end one key early.
        EXPECT_FALSE(session->IsFinished());
        last = Strike(*session);
    }
    EXPECT_TRUE(session->IsFinished());
    EXPECT_TRUE(last.bNewLine) << "the report replaces the line";
    EXPECT_EQ(session->StageReport(),
              QString::fromUtf8("윗줄 통과! 297타/분, 정확도 99%\n"
                                "많이 틀린 키 %1 (1)    Enter: 다시    Tab: 아랫줄")
                  .arg(QChar(m_firstExpected)));
    EXPECT_TRUE(session->GuideText().isEmpty());
    EXPECT_EQ(Strike(*session).what, KeyOutcome::kNothing) << "keys wait for Enter";
    EXPECT_EQ(session->OnKey(QtKey(Qt::Key_Enter), m_nNow).what, KeyOutcome::kAll);
    EXPECT_FALSE(session->IsFinished());
    EXPECT_EQ(session->Run().Right(), 0);
    EXPECT_EQ(session->CurrentStage(), Stage::UpperRow);
}

TEST_F(KeySessionTest, AStrikeReportsWhatItChanged) {
    auto session = Open();
    const KeyOutcome wrong = Strike(*session, false);
    EXPECT_FALSE(wrong.bRight);
    EXPECT_EQ(wrong.nOldPos, 0);
    EXPECT_EQ(session->Run().Pos(), 0);
    EXPECT_FALSE(wrong.bNewLine);
    // A copy, because the last strike replaces the run's line while its length is still needed
    // below. The loop stops one key short, so that the strike which brings the new line can be
    // looked at by itself.
    const std::string line = session->Run().Line();
    for (size_t i = 0; i + 1 < line.size(); ++i) EXPECT_FALSE(Strike(*session).bNewLine);
    const KeyOutcome last = Strike(*session);
    EXPECT_TRUE(last.bRight);
    EXPECT_EQ(last.nOldPos, int(line.size()) - 1);
    EXPECT_TRUE(last.bNewLine);
    EXPECT_TRUE(session->FiguresText().startsWith(QString::fromUtf8("타수 ")));
    // Progress counts right keys, so after one full line it equals the line's length; the miss at
    // the start is not in it.
    EXPECT_TRUE(session->FiguresText().endsWith(QString::fromUtf8("진행 %1/100").arg(line.size())))
        << session->FiguresText().toStdString();
}

TEST_F(KeySessionTest, StruckKeysGoToTheRecordsOfTheirLayout) {
    auto session = Open();
    Strike(*session);
    session->SetKorean(true);
    Strike(*session, false);
    Strike(*session);
    // A wrong strike is recorded as well as a right one, so the two strikes after the switch give
    // two entries for "2".
    EXPECT_EQ(m_recordedLayouts, (std::vector<std::string>{"en", "2", "2"}));
}

TEST_F(KeySessionTest, WhileTheDrillRunsItsStateIsKeptEveryFewSeconds) {
    auto session = Open();
    session->ChooseStage(Stage::Adaptive);
    // Taken after the drill is opened, so that a save made on entering would not be mistaken for
    // one made while typing.
    const int nSavesAtStart = m_store.m_nSaves;
    // Keys every 200 ms: the first unkept one at 1200, so the state is due at 6200.
    for (int i = 0; i < 25; ++i) Strike(*session);
    EXPECT_EQ(m_store.m_nSaves, nSavesAtStart) << "not yet 5 s since the first key";
    EXPECT_TRUE(session->HasUnkeptDrill());
    // The 26th strike falls at 6200, 5000 ms after the first unkept key. The save takes in this
    // strike too, which is why nothing is left unkept after it.
    Strike(*session);
    EXPECT_EQ(m_store.m_nSaves, nSavesAtStart + 1);
    EXPECT_FALSE(m_store.m_states.at("en").stats.empty()) << "the keys so far are kept";
    EXPECT_FALSE(session->HasUnkeptDrill());

    // The learner stops: the screen's ticks keep the last keys once they are due.
    Strike(*session);
    // The wait counts from the first key since the last save, here 6400, not from the save itself.
    // The tick at 11399 is therefore too early and the one at 11400 writes.
    const int64_t nFirstUnkept = m_nNow;
    session->Tick(nFirstUnkept + kDrillSaveMs - 1);
    EXPECT_EQ(m_store.m_nSaves, nSavesAtStart + 1);
    session->Tick(nFirstUnkept + kDrillSaveMs);
    EXPECT_EQ(m_store.m_nSaves, nSavesAtStart + 2);
    session->Tick(nFirstUnkept + 3 * kDrillSaveMs);
    EXPECT_EQ(m_store.m_nSaves, nSavesAtStart + 2) << "nothing new, nothing written";
}

// Three strikes take 600 ms, far less than the interval between timed saves, so the one save
// counted comes from the way out. The state must be under "en", the layout it was typed on, even
// when the way out is the change to Korean. In the last case Leave has already saved, and Close
// finds nothing new to write.
TEST_F(KeySessionTest, EveryWayOutKeepsTheDrillButOnlyOnce) {
    const struct {
        const char* how;
        std::function<void(CKeySession&)> leave;
        int nSaves;
    } cases[] = {
        {"another stage", [](CKeySession& s) { s.ChooseStage(Stage::HomeRow); }, 1},
        {"the language", [](CKeySession& s) { s.SetKorean(true); }, 1},
        {"the window closed", [](CKeySession& s) { s.Close(); }, 1},
        {"the start screen, then the screen closed",
         [](CKeySession& s) {
             s.Do(KeyCommand::Leave);
             s.Close();
         },
         1},
    };
    for (const auto& c : cases) {
        // Assigned in place: the link holds the address of m_store, and the session of the row
        // before is already gone.
        m_store = CMemoryDrillStore();
        auto session = Open();
        session->ChooseStage(Stage::Adaptive);
        for (int i = 0; i < 3; ++i) Strike(*session);
        c.leave(*session);
        EXPECT_EQ(m_store.m_nSaves, c.nSaves) << c.how;
        ASSERT_TRUE(m_store.m_states.count("en")) << c.how;
        EXPECT_FALSE(m_store.m_states.at("en").stats.empty()) << c.how;
    }
}

TEST_F(KeySessionTest, ADrillThatCannotBeKeptIsToldOnceWhileTypingAndOnEveryChoice) {
    m_store.m_strFailure = "disk full";
    auto session = Open();
    session->ChooseStage(Stage::Adaptive);
    for (int i = 0; i < 80; ++i) Strike(*session);  // 16 s: three saves due
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_TRUE(m_told[0].contains(QStringLiteral("disk full")));
    EXPECT_EQ(session->ChooseStage(Stage::HomeRow).what, KeyOutcome::kAll)
        << "the practice goes on";
    // A failure already told while typing does not silence this one: choosing another stage tries
    // to save again, and the learner is told again.
    EXPECT_EQ(m_told.size(), 2u);
    session->ChooseStage(Stage::Adaptive);
    session->Close();
    EXPECT_EQ(m_told.size(), 2u) << "no box as the window closes";
}

TEST_F(KeySessionTest, WithoutTextsTheDrillIsExplainedNotEntered) {
    // Makes the corpus link hand out the empty corpus. The session must then refuse the drill,
    // stay on its stage and name the missing Korean texts, since it was opened in Korean.
    m_bNoTexts = true;
    auto session = Open(true);
    EXPECT_EQ(session->OnKey(QtKey(Qt::Key_F8), m_nNow).what, KeyOutcome::kNothing);
    EXPECT_EQ(session->CurrentStage(), Stage::HomeRow);
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_TRUE(m_told[0].contains(QString::fromUtf8("한글 연습글")));
}

TEST_F(KeySessionTest, TheSameSeedGivesTheSameLines) {
    const auto lines = [this](unsigned nSeed) {
        // Seeded before Open, which already draws the home row's line. The drill's line is drawn
        // later from the same seed, so comparing both joined also catches a change in the order of
        // the draws.
        SeedRandom(nSeed);
        auto session = Open();
        std::string all = session->Run().Line();
        session->ChooseStage(Stage::Adaptive);
        return all + '|' + session->Run().Line();
    };
    EXPECT_EQ(lines(3), lines(3));
    EXPECT_NE(lines(3), lines(4));
}

// A stage takes 100 right keys, so 5 misses make 100 of 105, just over 95 %, and 6 make 100 of
// 106, about 94 %. Without a miss the 200 ms strikes come to 300 a minute, which falls short of a
// target of 310.
TEST_F(KeySessionTest, AStagePassesAtTheAccuracyAndTheTargetAndIsKeptWithTheLayout) {
    const struct {
        int nTarget;
        int nMisses;
        bool bPassed;
    } cases[] = {
        {200, 5, true},   // 95 %, 300 a minute
        {200, 6, false},  // 94 %
        {310, 0, false},  // below the target
    };
    for (const auto& c : cases) {
        // A pass is stored with the layout and would carry over into the next row, where the stage
        // would no longer count as passing for the first time.
        m_store.m_states.clear();
        m_classEvents.clear();
        m_store.m_states["en"].nTargetKpm = c.nTarget;
        auto session = Open();
        session->ChooseStage(Stage::LowerRow);
        for (int i = 0; i < c.nMisses; ++i) Strike(*session, false);
        while (!session->IsFinished()) Strike(*session);
        EXPECT_EQ(session->IsStagePassed(Stage::LowerRow), c.bPassed) << c.nTarget << c.nMisses;
        // The class hears of a stage the first time it passes, not again.
        session->Do(KeyCommand::Again);
        for (int i = 0; i < c.nMisses; ++i) Strike(*session, false);
        while (!session->IsFinished()) Strike(*session);
        ASSERT_EQ(m_classEvents.size(), c.bPassed ? 1u : 0u);
        if (c.bPassed) {
            EXPECT_TRUE(m_classEvents[0].endsWith(QStringLiteral("(en)")));
        }
        // Passed stages are bits numbered by the stage's value. Comparing the whole word shows
        // that no other stage was marked along with this one.
        EXPECT_EQ(m_store.m_states["en"].nPassedStages,
                  c.bPassed ? 1u << int(Stage::LowerRow) : 0u);
        EXPECT_EQ(session->StageReport().contains(QString::fromUtf8("통과!")), c.bPassed);
        EXPECT_TRUE(session->StageReport().endsWith(QString::fromUtf8("Tab: 가운데")));
        EXPECT_FALSE(session->IsStagePassed(Stage::HomeRow));
        if (c.bPassed) {
            EXPECT_EQ(m_store.m_states["en"].nTargetKpm, c.nTarget) << "the drill's state stays";
            session->Do(KeyCommand::Korean);
            EXPECT_FALSE(session->IsStagePassed(Stage::LowerRow)) << "each layout its own";
        }
    }
}

// Leaving the drill tells the class its keys by their legends: those introduced, and the
// weakest (introduced, not passed since); a classic stage tells nothing.
TEST_F(KeySessionTest, LeavingTheDrillTellsTheClassItsKeys) {
    DrillState& state = m_store.m_states["en"];
    state.bPlaced = true;
    state.introduced = "asdfjk;";
    // These five have passed, at 200 ms over 30 samples. k and ; are introduced but have no
    // figures, so they count as weakest; while they are unpassed, opening the drill brings in no
    // further key.
    for (const char key : std::string("asdfj")) state.stats[key] = {200, 0, 30, 0, true};
    auto session = Open();
    session->Do(KeyCommand::Leave);
    EXPECT_TRUE(m_classEvents.empty());
    session = Open();
    session->ChooseStage(Stage::Adaptive);
    session->Do(KeyCommand::Leave);
    session->Close();  // after leaving: nothing more
    ASSERT_EQ(m_classEvents.size(), 1u);
    EXPECT_EQ(m_classEvents[0], QStringLiteral("a s d f j k ;|k ;"));
}

// The focus against its own target, the target revised after the lesson (here, as the drill
// opens, a step up from 200 for a learner at 300 keys a minute), and how to change it: by
// hand it stands, and Home or 자동 gives it back to the drill.
TEST_F(KeySessionTest, TheDrillShowsTheFocusAgainstItsOwnTargetAndWhereTheTargetMoved) {
    DrillState& state = m_store.m_states["en"];
    state.bPlaced = true;
    state.introduced = "asdfjk;";
    // Six of the twelve keys have passed at 300 a minute. ';' is introduced without figures, so it
    // becomes the focus and its speed shows as a dash until it has been timed.
    for (const char key : std::string("asdfjk")) state.stats[key] = {200, 0, 30, 0, true};
    auto session = Open();
    EXPECT_TRUE(session->TargetHintText().isEmpty()) << "only in the drill";
    session->ChooseStage(Stage::Adaptive);
    ASSERT_EQ(session->Drill()->Focus(), ';') << "the one key that has not passed";
    EXPECT_TRUE(
        session->FiguresText().endsWith(QString::fromUtf8("익힌 키 6/12    ; – / 183타, 소지")))
        << session->FiguresText().toStdString();
    // The target of 220 is for a key without extra reach. A little finger's home key has a reach
    // of 1.2, as 'a' does in the reach table, and 220 / 1.2 gives the 183 shown for ';'.
    EXPECT_EQ(session->TargetHintText(),
              QString::fromUtf8("목표 200 → 220타/분: 지난 수업의 속도를 따라 올렸습니다"));
    for (int i = 0; i < 3; ++i) Strike(*session);
    EXPECT_TRUE(
        session->FiguresText().contains(QRegularExpression(QString::fromUtf8("; \\d+ / 183타"))));

    // The steps build on one another. Two presses down from 220 give 210 and 200 and mark the
    // target as set by hand. Home then goes straight to 255, not by a limited step as on opening,
    // and a second Home changes nothing. The button and the hint that name the way back show only
    // while the target is manual.
    const struct {
        KeyInput input;
        int nTarget;
        bool bManual;
    } steps[] = {
        {QtKey(Qt::Key_PageDown), 210, true},
        {QtKey(Qt::Key_PageDown), 200, true},
        {QtKey(Qt::Key_Home), 255, false},  // the learner's speed gives it at once
        {QtKey(Qt::Key_Home), 255, false},
    };
    for (const auto& step : steps) {
        session->OnKey(step.input, m_nNow);
        EXPECT_EQ(session->Drill()->State().nTargetKpm, step.nTarget) << step.input.nQtKey;
        EXPECT_EQ(session->Drill()->State().bManualTarget, step.bManual) << step.input.nQtKey;
        EXPECT_EQ(IsButtonShown(*session, kTargetAutoButton), step.bManual);
        EXPECT_EQ(session->TargetHintText().contains(QStringLiteral("Home")), step.bManual);
    }
}

TEST_F(KeySessionTest, ANewKeyIsAnnouncedWithItsFingerThenTheBannerGoes) {
    DrillState& state = m_store.m_states["en"];
    state.bPlaced = true;
    state.introduced = "asdfjk";
    // With the introduced keys all passed, the drill brings in the next of the corpus order, 'l',
    // as it opens.
    for (const char key : state.introduced) state.stats[key] = {200, 0, 30, 0, true};
    auto session = Open();
    session->ChooseStage(Stage::Adaptive);
    ASSERT_EQ(session->Drill()->NewKey(), 'l');
    EXPECT_EQ(session->BannerKey(), 'l');
    EXPECT_EQ(session->BannerText(), QString::fromUtf8("새 키: l — 오른손 약지"));
    EXPECT_TRUE(session->NeedsTicks());
    // The banner is up from the opening, but its time runs from this first strike at 1200, so a
    // learner who waits before typing does not miss it. Tick returns true at the moment the banner
    // goes, which tells the screen to redraw.
    EXPECT_FALSE(Strike(*session).bBanner) << "typing on starts its clock";
    EXPECT_FALSE(session->Tick(m_nNow + kBannerMs - 1));
    EXPECT_TRUE(session->Tick(m_nNow + kBannerMs));
    EXPECT_TRUE(session->BannerText().isEmpty());
    EXPECT_EQ(session->BannerKey(), 0);
}

// On the "3f" layout an initial and a final ㅇ have keys of their own, so the name must say which
// is meant. The session gets just the store and the corpus, with its other links left empty, which
// is enough here because the test asks for names and strikes nothing.
TEST_F(KeySessionTest, AFinalConsonantIsNamedAsOne) {
    KeySessionLinks links;
    links.pStore = &m_store;
    links.corpus = [this](const CKeyLayout&) -> const DrillCorpus& { return m_corpus; };
    const CKeySession session(std::move(links), "3f", true);
    EXPECT_EQ(session.KeyName('a'), QString::fromUtf8("받침 ㅇ"));
    EXPECT_EQ(session.KeyName('j'), QString::fromUtf8("ㅇ"));
    EXPECT_EQ(session.KeyName(' '), QString::fromUtf8("띄어쓰기"));
}
