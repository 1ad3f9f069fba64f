// Typing tests in the records: a row each, the best of each language of the tests that ran
// their time and the last, on the records screen's model, and as a CSV file of their own.
#include "records/db/ExamRecords.h"
#include "records/db/RecordsModel.h"
#include "testing/RecordsFixture.h"

namespace {

using ExamRecordsTest = RecorderFileTest;

ExamRecord Exam(const char* lang, int nCorrectSpeed, double dAccuracy, bool bLeft = false) {
    static int64_t nWhen = QDateTime(QDate(2026, 3, 14), QTime(12, 0)).toMSecsSinceEpoch();
    ExamRecord r;
    r.nWhenMs = nWhen += 60'000;
    r.strLang = lang;
    r.nMinutes = 3;
    r.nSpeed = nCorrectSpeed + 20;
    r.nCorrectSpeed = nCorrectSpeed;
    r.dAccuracy = dAccuracy;
    r.nWpm = 60;
    r.nNetWpm = 58;
    r.grade = QString::fromUtf8("5급");
    r.nStrokes = 3 * r.nSpeed;
    r.nCorrectStrokes = 3 * nCorrectSpeed;
    r.nTyped = 400;
    r.nCorrect = 390;
    const QString l = QLatin1String(lang);
    r.passages = l + QStringLiteral("01.nrg,") + l + QStringLiteral("02.nrg");
    r.bLeft = bLeft;
    return r;
}

}  // namespace

TEST_F(ExamRecordsTest, TheBestOfEachLanguageAndTheLastComeBack) {
    CRecorder& recorder = MakeRecorder(Path());
    for (const ExamRecord& r : {Exam("ko", 250, 95), Exam("en", 180, 97.5), Exam("ko", 300, 93.4),
                                Exam("ko", 300, 96), Exam("ko", 900, 99, true)})
        recorder.AddExam(r);
    RecordsChoices choices;
    CRecordsModel model("2", choices);
    model.Reload(&recorder, LocalToday());
    const ExamSummary& exams = model.Exams();
    ASSERT_EQ(exams.best.size(), 2u);
    EXPECT_EQ(exams.best[0].strLang, "ko");
    EXPECT_EQ(exams.best[0].nCorrectSpeed, 300) << "a test left early is never the best";
    EXPECT_DOUBLE_EQ(exams.best[0].dAccuracy, 96) << "of two as fast, the more accurate";
    EXPECT_EQ(exams.best[1].strLang, "en");
    ASSERT_TRUE(exams.last);
    EXPECT_TRUE(exams.last->bLeft);
    EXPECT_EQ(exams.last->nCorrectSpeed, 900);
    // Everything written comes back as it was.
    const ExamRecord& en = exams.best[1];
    const ExamRecord expected = Exam("en", 180, 97.5);
    EXPECT_EQ(en.nMinutes, 3);
    EXPECT_EQ(en.nSpeed, 200);
    EXPECT_EQ(en.nWpm, 60);
    EXPECT_EQ(en.nNetWpm, 58);
    EXPECT_EQ(en.grade, QString::fromUtf8("5급"));
    EXPECT_EQ(en.nStrokes, 600);
    EXPECT_EQ(en.nCorrectStrokes, 540);
    EXPECT_EQ(en.nTyped, 400);
    EXPECT_EQ(en.nCorrect, 390);
    EXPECT_EQ(en.passages, QStringLiteral("en01.nrg,en02.nrg"));
    EXPECT_GT(en.nWhenMs, 0);
    EXPECT_NE(en.nWhenMs, expected.nWhenMs);  // a later test of the same figures
}

TEST_F(ExamRecordsTest, TestsExportAsARowEach) {
    CRecorder& recorder = MakeRecorder(Path());
    recorder.AddExam(Exam("ko", 250, 95));
    recorder.AddExam(Exam("en", 180, 97.5, true));
    QByteArray csv;
    int64_t nRows = 0;
    ASSERT_EQ(recorder.Read([&](QSqlDatabase& db, QSqlError& error) {
        return ExamsCsv(db, csv, error, &nRows);
    }),
              DbStatus::kOk);
    EXPECT_EQ(nRows, 2);
    const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("\uFEFF일시,언어,시간(분),타수,정타수")));
    EXPECT_TRUE(lines[1].endsWith(QString::fromUtf8(
        ",한글,3,270,250,95.0,,,5급,810,750,400,390,\"ko01.nrg,ko02.nrg\",시간 끝")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QString::fromUtf8(",English,3,200,180,97.5,60,58,5급,")));
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8(",창을 벗어남")));
}

// A records file of an earlier version gains the tests' table as its next step: one of the
// version before (records with their ids) and one from before the ids (which it gains on the
// way) keep their records, and a test written then carries an id of its own.
TEST_F(ExamRecordsTest, AnEarlierFileGainsTheTestsTableAndKeepsItsRecords) {
    for (const int nVersion : {CurrentSchemaVersion() - 1, CurrentSchemaVersion() - 2}) {
        SCOPED_TRACE(nVersion);
        QFile::remove(Path());
        MakeOlderVersionFile(
            Path(),
            {RecordOn(2461000, Practice::kShort, 100), RecordOn(2461001, Practice::kLong, 150)},
            nVersion);
        CRecordsDb db(Path());
        ASSERT_EQ(db.Append({}, {}, {}, {}, {Exam("ko", 250, 95)}), DbStatus::kOk);
        EXPECT_EQ(Scalar(db, QStringLiteral("PRAGMA user_version")), CurrentSchemaVersion());
        EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(DISTINCT uid) FROM record"
                                            " WHERE length(uid) = 32")),
                  2);
        EXPECT_EQ(Scalar(db, QStringLiteral("SELECT SUM(count) FROM day_total")), 2);
        EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM exam WHERE length(uid) = 32"
                                            " AND correct_speed = 250")),
                  1);
    }
}
