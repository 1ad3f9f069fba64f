// Word practice in the records: finished words summed per day and word, the day totals that
// count it as a practice of its own, the runs of a set, and what the weak-word set reads back.
#include <QSqlQuery>

#include "records/db/Csv.h"
#include "records/db/WordRecords.h"
#include "testing/RecordsFixture.h"

namespace {

using WordRecordsTest = RecordsFileTest;

// Noon in local time keeps the timestamp well inside its calendar day, so the sums by day land on
// nDay itself.
int64_t NoonOf(int64_t nDay) {
    return QDateTime(QDate::fromJulianDay(nDay), QTime(12, 0)).toMSecsSinceEpoch();
}

// Each word has 6 strokes, and its ticks follow from the speed: 36000 / 300 gives 120 ticks, 36000
// / 200 gives 180. nSpeed must not be zero. The 2 is the number of characters judged.
WordRecord Word(int64_t nDay, const char* word, int nSpeed, int nErrors, const char* lang = "ko") {
    return {NoonOf(nDay), lang, QString::fromUtf8(word), 6, 6 * 6000 / nSpeed, nSpeed, 2, nErrors};
}

TEST_F(WordRecordsTest, WordsAreSummedPerWordAndCountedAsAPracticeOfTheirOwn) {
    CRecordsDb db(Path());
    WordWrites writes;
    writes.words = {Word(2461000, "하늘", 300, 0), Word(2461000, "하늘", 200, 1),
                    Word(2461001, "하늘", 300, 0), Word(2461001, "나라", 400, 0),
                    Word(2461001, "sky", 500, 0, "en")};
    // After the set's name come speed, accuracy and number of words. The accuracy is what the
    // minimum passed to LoadBestWordRun is held against.
    writes.runs = {{NoonOf(2461000), "ko/frequent", 250, 90, 2},
                   {NoonOf(2461001), "ko/frequent", 350, 100, 2},
                   {NoonOf(2461001), "ko/weak-words", 500, 100, 1}};
    ASSERT_EQ(db.Append({}, {}, writes), DbStatus::kOk);

    QSqlError error;
    std::vector<WordTally> tallies;
    ASSERT_TRUE(LoadWordTallies(db.Database(), "ko", tallies, error));
    ASSERT_EQ(tallies.size(), 2u);
    // The order of the tallies is left open, so the word is looked up. The English word must not
    // be among them.
    const WordTally& sky = tallies[0].word == "하늘" ? tallies[0] : tallies[1];
    EXPECT_EQ(sky.nCount, 3);
    EXPECT_EQ(sky.nStrokes, 18);
    EXPECT_EQ(sky.nTicks, 120 + 180 + 120);
    EXPECT_EQ(sky.nMissed, 1);
    // The two 하늘 of the first day share one row; the second day adds three rows, one for each
    // word.
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM word_day")), 4);

    // Day totals: a word is a line of practice 3, its speed in the day's average and best.
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT count FROM day_total WHERE day = 2461001"
                                        " AND practice = 3")),
              3);
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT best FROM day_total WHERE day = 2461000"
                                        " AND practice = 3")),
              300);

    int nBest = -1;
    ASSERT_TRUE(LoadBestWordRun(db.Database(), "ko/frequent", 0, nBest, error));
    EXPECT_EQ(nBest, 350);
    // The minimum accuracy is inclusive: the run of exactly 100 still counts.
    ASSERT_TRUE(LoadBestWordRun(db.Database(), "ko/frequent", 100, nBest, error));
    EXPECT_EQ(nBest, 350);
    writes.runs = {{NoonOf(2461002), "ko/frequent", 900, 60, 2}};  // fast, but careless
    ASSERT_EQ(db.Append({}, {}, {{}, writes.runs}), DbStatus::kOk);
    ASSERT_TRUE(LoadBestWordRun(db.Database(), "ko/frequent", 90, nBest, error));
    EXPECT_EQ(nBest, 350);
    // A set without runs is no failure: the call succeeds and overwrites the earlier 350 with 0.
    ASSERT_TRUE(LoadBestWordRun(db.Database(), "en/long", 0, nBest, error));
    EXPECT_EQ(nBest, 0);

    // The export's table of words: a row per day, language and word, by day.
    QByteArray csv;
    int64_t nRows = 0;
    ASSERT_TRUE(WordDaysCsv(db.Database(), csv, error, &nRows));
    EXPECT_EQ(nRows, 4);
    const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    // Two words, 12 strokes, 240 + 60 ticks = 3.00 s, speed 12 * 6000 / 300 = 240; 1 error in 4
    // characters leaves 75.0 percent.
    EXPECT_EQ(lines[1], QString::fromUtf8("%1,한글,하늘,2,12,3.00,240,4,1,75.0,1")
                            .arg(QDate::fromJulianDay(2461000).toString(Qt::ISODate)));
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",English,sky,1,"))) << "en before ko";
}

TEST_F(WordRecordsTest, TheRecorderWritesWordsOnceTheCallerHasReturned) {
    CTestClock clock;
    CRecorder recorder(Path(), {});
    recorder.AddWord(Word(2461000, "하늘", 300, 1));
    recorder.AddWordRun({NoonOf(2461000), "ko/frequent", 300, 50, 1});
    // Nothing is pending yet: the words are handed on only when the event loop runs, so
    // processEvents has to come before the read.
    EXPECT_EQ(recorder.Pending(), 0u);
    QCoreApplication::processEvents();
    int nRows = 0;
    ASSERT_EQ(recorder.Read([&](QSqlDatabase& db, QSqlError&) {
        QSqlQuery query(db);
        query.exec(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM word_total) +"
                           " (SELECT COUNT(*) FROM word_run)"));
        // A failed query gives -1, which cannot pass for the expected 2.
        nRows = query.next() ? query.value(0).toInt() : -1;
        return true;
    }),
              DbStatus::kOk);
    EXPECT_EQ(nRows, 2);
}

}  // namespace
