// A learner's records on their way to the real server through the program's own record path:
// the recorder writes each with its outbox row in one transaction of the learner's records
// file, and the link's sender takes them to the server. A record kept twice (again from the
// waiting file) is one record there, under the id it has locally; a stopped server keeps it
// in the outbox across a restart of the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "ClassTesting.h"
#include "class/ClassLink.h"
#include "class/ClassRecordsOf.h"
#include "records/core/RecordId.h"
#include "records/db/Recorder.h"
#include "records/db/WaitingFile.h"
#include "testing/PgTestServer.h"

namespace {

class ClassRecordPathTest : public ::testing::Test {
protected:
    QString Db() const { return m_dir.filePath(QStringLiteral("records.db")); }
    std::shared_ptr<CClassLink> Link(const QString& role) const {
        auto pLink = std::make_shared<CClassLink>(Db(), QString::fromUtf8("보라"));
        // As the program starts it: the sender opens the records file only once a record is
        // written or a moment has passed, never racing the recorder's first opening.
        pLink->Use(ClassConfig{QStringLiteral("path"), TestServer().As(role)}, true);
        return pLink;
    }
    static PracticeRecord Line(int nSpeed) {
        PracticeRecord line;
        line.strId = NewRecordId();
        line.nWhenMs = QDateTime::currentMSecsSinceEpoch();
        line.nStrokes = nSpeed / 6;
        line.nTicks = 1000;
        line.nSpeed = nSpeed;
        line.nJudged = 20;
        return line;
    }
    static std::vector<QStringList> Rows(const QString& role) {
        return TestServer()
            .AdminExec(QStringLiteral("SELECT id::text, kind, label FROM nrgs.records "
                                      "WHERE owner = $1 ORDER BY kind, id"),
                       {role})
            .rows;
    }
    // Records that reached neither the server nor the outbox: gone.
    int LocalRecords() const {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(Db());
        int n = -1;
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT count(*) FROM record")) && query.next())
                n = query.value(0).toInt();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        return n;
    }

    QTemporaryDir m_dir{ClassTempTemplate()};
    QStringList m_told;
    CRecorder::Notifier m_notify = [this](const QString& text) { m_told << text; };
};

}  // namespace

TEST_F(ClassRecordPathTest, EachKindArrivesOnceUnderItsOwnIdAlsoWhenKeptAgain) {
    TestServer().AddRoles(QStringLiteral("path"), {QStringLiteral("path_pc")});
    auto pLink = Link(QStringLiteral("path_pc"));
    const PracticeRecord line = Line(300);
    RecordBatch again;
    again.records = {line, Line(250)};
    {
        CRecorder recorder(Db(), m_notify, pLink);
        recorder.Add(line);
        recorder.AddWord(
            {line.nWhenMs, "ko", QString::fromUtf8("나무"), 4, 100, 240, 2, 0, NewRecordId()});
        GameScore game{
            QStringLiteral("ko/frequent"), 120, 2, 30, 180, 95, line.nWhenMs, NewRecordId(), 90000};
        recorder.AddGameScore(game);
        ExamRecord exam;
        exam.nWhenMs = line.nWhenMs;
        exam.nMinutes = 1;
        exam.nSpeed = 210;
        exam.nCorrectSpeed = 200;
        exam.grade = QString::fromUtf8("4급");
        exam.nStrokes = 210;
        exam.nTyped = exam.nCorrect = 70;
        exam.passages = QStringLiteral("k1.txt");
        exam.strId = NewRecordId();
        recorder.AddExam(exam);
        recorder.AddKeyStrike(LocalToday(), "2", {'f', true, 300});
        recorder.Flush();
    }
    EXPECT_TRUE(m_told.isEmpty()) << m_told.join(u'\n').toStdString();
    // The line again, with another, from the waiting file a copy left when the file was held.
    ASSERT_TRUE(AddToWaitingFile(WaitingPath(Db()), again));
    {
        CRecorder recorder(Db(), m_notify, pLink);
        recorder.FinishWaitingFile();
    }
    ASSERT_TRUE(WaitUntil([&] { return Rows(QStringLiteral("path_pc")).size() >= 6; }));
    ASSERT_TRUE(WaitUntil([&] { return pLink->Waiting() == 0; }));
    const auto rows = Rows(QStringLiteral("path_pc"));
    QStringList kinds;
    for (const QStringList& row : rows) kinds << row[1];
    EXPECT_EQ(kinds.join(u' ').toStdString(), "game keys sentence sentence test word");
    const QString lineId = ClassIdOf(line.strId);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [&](const QStringList& r) { return r[0] == lineId; }),
              1);
    EXPECT_EQ(rows[4][2], QString::fromUtf8("4급"));
    EXPECT_EQ(pLink->SenderStatus()->nSetAside, 0);
}

TEST_F(ClassRecordPathTest, ARecordWaitsInTheOutboxWhileTheServerIsDownAndAcrossARestart) {
    TestServer().AddRoles(QStringLiteral("path"), {QStringLiteral("down_pc")});
    TestServer().Stop();
    {
        auto pLink = Link(QStringLiteral("down_pc"));
        CRecorder recorder(Db(), m_notify, pLink);
        recorder.Add(Line(200));
        recorder.Flush();
        EXPECT_EQ(pLink->Waiting(), 1);
        EXPECT_EQ(LocalRecords(), 1);
    }  // the program ends with the server still down
    ASSERT_TRUE(TestServer().Start()) << TestServer().Problem().toStdString();
    auto pLink = Link(QStringLiteral("down_pc"));
    EXPECT_TRUE(WaitUntil([&] { return Rows(QStringLiteral("down_pc")).size() == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return pLink->Waiting() == 0; }));
}

// An event the records file does not take at once (another connection holds it) is not lost,
// nor does the window wait for the file: it stays in the link and is kept with the next.
TEST_F(ClassRecordPathTest, AnEventTheHeldFileRefusesIsKeptWithTheNext) {
    TestServer().AddRoles(QStringLiteral("path"), {QStringLiteral("held_pc")});
    auto pLink = Link(QStringLiteral("held_pc"));
    ASSERT_EQ(pLink->Waiting(), 0);
    const auto stage = [](const char* label) {
        ClassRecord record;
        record.strKind = QStringLiteral("stage");
        record.at = QDateTime::currentDateTime();
        record.strLabel = QString::fromUtf8(label);
        return record;
    };
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hold"));
        db.setDatabaseName(Db());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        pLink->AddEvent(stage("F1"));
        QCoreApplication::processEvents();  // the keep runs and finds the file held
        EXPECT_EQ(pLink->Waiting(), 0);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hold"));
    pLink->AddEvent(stage("F2"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return Rows(QStringLiteral("held_pc")).size() == 2; }));
}

// Without a class nothing is kept for one, and the records are written as before.
TEST_F(ClassRecordPathTest, NoClassKeepsNoOutbox) {
    auto pLink = std::make_shared<CClassLink>(Db(), QString::fromUtf8("보라"));
    {
        CRecorder recorder(Db(), m_notify, pLink);
        recorder.Add(Line(200));
        recorder.Flush();
    }
    EXPECT_EQ(LocalRecords(), 1);
    EXPECT_EQ(pLink->Waiting(), 0);
}
