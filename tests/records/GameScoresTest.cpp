/*
 * Stores game scores and reads them back as an overall ranking and as the best of each set. The
 * first test works on the database directly through the insert and read functions; the others go
 * through KeepGameScore, which stores a score and returns the ranking in one call, and also works
 * without a recorder. The last test reads the same scores again through the records screen's
 * model.
 */
#include <QSqlQuery>

#include "records/db/GameScores.h"
#include "records/db/RecordsModel.h"
#include "records/db/Schema.h"
#include "testing/RecordsFixture.h"

namespace {

using GameScoresTest = RecordsFileTest;

// The level follows from the score, 900 giving 9, while words, speed and accuracy are fixed so
// that a read can be checked field by field. The time tells equal scores apart.
GameScore Score(const char* set, int nScore, int64_t nAtMs) {
    GameScore score;
    score.set = QString::fromLatin1(set);
    score.nScore = nScore;
    score.nLevel = nScore / 100;
    score.nWords = 7;
    score.nSpeed = 180;
    score.nAccuracy = 90;
    score.nAtMs = nAtMs;
    return score;
}

}  // namespace

TEST_F(GameScoresTest, BestScoresComeHighestFirstAndBestPerSet) {
    CRecordsDb db(Path());
    // The scores go straight to the database handle, so it has to be open before the first insert.
    ASSERT_EQ(db.Open(), DbStatus::kOk);
    QSqlError error;
    const GameScore scores[] = {Score("ko-short", 300, 1000), Score("en-long", 900, 2000),
                                Score("ko-short", 500, 3000), Score("ko-short", 300, 4000)};
    for (const GameScore& s : scores) ASSERT_TRUE(InsertGameScore(db.Database(), s, error));

    std::vector<GameScore> best;
    // The limit of 3 falls between the two scores of 300, so the tie rule decides which one is
    // kept: the one at 1000 stays and the one at 4000 drops out.
    ASSERT_TRUE(ReadBestGameScores(db.Database(), 3, best, error));
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].nScore, 900);
    EXPECT_EQ(best[1].nScore, 500);
    EXPECT_EQ(best[2].nAtMs, 1000);  // of two equal scores the earlier
    EXPECT_EQ(best[0].set, "en-long");
    EXPECT_EQ(best[0].nLevel, 9);
    EXPECT_EQ(best[0].nWords, 7);
    EXPECT_EQ(best[0].nSpeed, 180);
    EXPECT_EQ(best[0].nAccuracy, 90);

    std::vector<GameScore> perSet;
    ASSERT_TRUE(ReadBestPerGameSet(db.Database(), perSet, error));
    ASSERT_EQ(perSet.size(), 2u);
    EXPECT_EQ(perSet[0].set, "en-long");
    EXPECT_EQ(perSet[1].set, "ko-short");
    EXPECT_EQ(perSet[1].nScore, 500);
    EXPECT_EQ(perSet[1].nAtMs, 3000);
}

TEST_F(GameScoresTest, WithoutRecordsTheScoreStandsAlone) {
    // A null recorder is allowed: nothing is stored or read, and the ranking holds just the score
    // passed in.
    const std::vector<GameScore> best = KeepGameScore(nullptr, Score("en-short", 120, 5), 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].nScore, 120);
}

namespace {

using GameScoresKeptTest = RecorderFileTest;

}  // namespace

TEST_F(GameScoresKeptTest, AKeptScoreComesBackAmongTheBestAndOnTheRecordsScreen) {
    CRecorder& recorder = MakeRecorder(Path());
    for (const int nScore : {400, 100, 700})
        KeepGameScore(&recorder, Score("ko-short", nScore, nScore), 10);
    // The results of the earlier calls are ignored, since this one ranks all four scores, whatever
    // their set.
    const std::vector<GameScore> best = KeepGameScore(&recorder, Score("en-short", 500, 9), 10);
    std::vector<int> scores;
    for (const GameScore& s : best) scores.push_back(s.nScore);
    EXPECT_EQ(scores, (std::vector<int>{700, 500, 400, 100}));

    RecordsChoices choices;
    CRecordsModel model("2", choices);
    model.Reload(m_pRecorder.get(), LocalToday());
    ASSERT_EQ(model.GameBest().size(), 2u);
    // One entry per set, ordered by set and not by score: en-short with 500 stands before ko-short
    // with 700.
    EXPECT_EQ(model.GameBest()[0].set, "en-short");
    EXPECT_EQ(model.GameBest()[1].nScore, 700);
}
