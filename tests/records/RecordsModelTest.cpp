// The records screen's rules without its widgets: what each key asks for, what each period
// reads as of the test clock's today, the charts made of it, and what the screen says when it
// cannot read.
#include <QtCore/qnamespace.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "engine/PracticeRun.h"
#include "records/db/RecordsModel.h"
#include "testing/RecordsFixture.h"

namespace {

// Runs the model against a real recorder and file. A test first calls MakeRecorder, adds with
// Practise, then calls Reload and inspects the summary, charts and messages the model derived.
class RecordsModelTest : public RecorderFileTest {
protected:
    /// A record made on the clock's date, nDaysAgo days back, at the clock's time of day.
    void Practise(int nDaysAgo, Practice practice, int nSpeed) {
        // Day 0 is a placeholder; the time is replaced on the next line.
        PracticeRecord r = RecordOn(0, practice, nSpeed);
        // Counts back in whole days of 86,400,000 ms. The product has to be 64-bit: 100 days are
        // 8,640,000,000 ms, beyond the range of a 32-bit int.
        r.nWhenMs = m_clock.WallMs() - int64_t{nDaysAgo} * 86'400'000;
        m_pRecorder->Add(r);
    }
    CRecordsModel& Reload() {
        // The pointer is null until MakeRecorder has run, a case the model accepts and reports as
        // records off.
        m_model.Reload(m_pRecorder.get(), LocalToday());
        return m_model;
    }

    // Declared before the model, which is built on it and writes the learner's choices back into
    // it.
    RecordsChoices m_choices;
    CRecordsModel m_model{"2", m_choices};
};

// Each key in, what it asks of the screen and the choices it leaves; the hint names the keys
// of the same table, and the choices are kept for the next time the screen opens.
TEST_F(RecordsModelTest, KeysChooseWhatTheScreenShowsAndTheHintNamesThem) {
    using A = RecordsAction;
    const HeatMeasure kAcc = HeatMeasure::kAccuracy, kSpeed = HeatMeasure::kSpeed;
    // One continuous session, not separate cases: each row starts from the state the row before
    // left, so rows cannot be reordered or removed freely. For example, LeftBack gives period 1
    // only because the rows above had reached 2.
    const struct {
        const char* name;
        int nQtKey;
        A action;
        int nPeriod;
        bool bKeyboard;
        HeatMeasure measure;
        int nLayout;
    } rows[] = {
        {"RightToThirtyDays", Qt::Key_Right, A::kReload, 1, false, kAcc, 0},
        {"ThreeToEverything", Qt::Key_3, A::kReload, 2, false, kAcc, 0},
        {"RightStaysAtTheLast", Qt::Key_Right, A::kReload, 2, false, kAcc, 0},
        {"LeftBack", Qt::Key_Left, A::kReload, 1, false, kAcc, 0},
        {"UpOnTheChartsDoesNothing", Qt::Key_Up, A::kNone, 1, false, kAcc, 0},
        {"PageDownOnTheChartsDoesNothing", Qt::Key_PageDown, A::kNone, 1, false, kAcc, 0},
        {"TabToTheKeyboard", Qt::Key_Tab, A::kReload, 1, true, kAcc, 0},
        {"DownToSpeed", Qt::Key_Down, A::kRepaint, 1, true, kSpeed, 0},
        {"PageDownToEnglish", Qt::Key_PageDown, A::kRepaint, 1, true, kSpeed, 1},
        {"PageDownRoundAgain", Qt::Key_PageDown, A::kRepaint, 1, true, kSpeed, 0},
        {"BacktabToTheCharts", Qt::Key_Backtab, A::kReload, 1, false, kSpeed, 0},
        {"OneToAWeek", Qt::Key_1, A::kReload, 0, false, kSpeed, 0},
        {"EExports", Qt::Key_E, A::kExport, 0, false, kSpeed, 0},
        {"EscLeaves", Qt::Key_Escape, A::kLeave, 0, false, kSpeed, 0},
        {"AnotherKeyIsNone", Qt::Key_A, A::kNone, 0, false, kSpeed, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Paging through layouts and switching the measure ask only for a repaint, since the
        // figures are already loaded; a change of period or of page needs a reload.
        EXPECT_EQ(m_model.OnKey(r.nQtKey), r.action);
        EXPECT_EQ(m_model.Period(), r.nPeriod);
        EXPECT_EQ(m_model.IsKeyboardShown(), r.bKeyboard);
        EXPECT_EQ(m_model.Measure(), r.measure);
        EXPECT_EQ(m_model.HeatLayoutIndex(), r.nLayout);
    }
    // The table ends on the charts, so Tab is offered as the way to the keyboard (자판); after the
    // next Tab it names the charts (차트).
    EXPECT_EQ(m_model.KeyHint(),
              QString::fromUtf8("←→ 기간   Tab 자판\nE 내보내기   Esc 시작화면"));
    m_model.OnKey(Qt::Key_Tab);
    EXPECT_EQ(m_model.KeyHint(),
              QString::fromUtf8("←→ 기간   Tab 차트\nE 내보내기   Esc 시작화면"));
    EXPECT_EQ(m_model.HeatMapKeyHint(),
              QString::fromUtf8("Tab 차트   ↑↓ 정확도·속도   PgUp·PgDn 자판 바꾸기"));
    // A second model on the same choices stands for the screen opened again. It finds the keyboard
    // shown by the Tab above and the speed measure chosen in the table.
    const CRecordsModel again("2", m_choices);
    EXPECT_TRUE(again.IsKeyboardShown());
    EXPECT_EQ(again.Measure(), HeatMeasure::kSpeed);
}

TEST_F(RecordsModelTest, EachPeriodReadsItsDaysUpToToday) {
    MakeRecorder(Path());
    // Three records today, then one each 5, 20 and 100 days ago, so that each longer period takes
    // in at least one record more.
    for (const auto& [nDaysAgo, practice, nSpeed] : {std::tuple{0, Practice::kShort, 200},
                                                     {0, Practice::kShort, 300},
                                                     {0, Practice::kLong, 250},
                                                     {5, Practice::kShort, 100},
                                                     {20, Practice::kShort, 400},
                                                     {100, Practice::kLong, 150}}) {
        Practise(nDaysAgo, practice, nSpeed);
    }
    const int64_t nToday = LocalToday();
    // Seven days hold the short records of today and of 5 days ago: 3 records on 2 days. Thirty
    // days add the one of 20 days ago. The whole period starts at the oldest record and adds its
    // long practice.
    const struct {
        int nPeriod;
        int64_t nFirstDay;
        int nShort, nLong;
        int nShortAveragePoints;  // days with short practice on the chart
    } cases[] = {
        {0, nToday - 6, 3, 1, 2},
        {1, nToday - 29, 4, 1, 3},
        {2, nToday - 100, 4, 2, 3},
    };
    for (const auto& c : cases) {
        m_model.SetPeriod(c.nPeriod);
        // The event loop is not run in this test, so the reload has to take in records that are
        // still queued.
        const RecordsSummary& s = Reload().Summary();
        SCOPED_TRACE(c.nPeriod);
        EXPECT_TRUE(m_model.Unreadable().isEmpty());
        EXPECT_EQ(s.span.nFirstDay, c.nFirstDay);
        EXPECT_EQ(s.span.nToday, nToday);
        EXPECT_EQ(s.period[0].nCount, c.nShort);
        EXPECT_EQ(s.period[1].nCount, c.nLong);
        // Today's figures do not depend on the period: two short records, averaging (200 + 300) /
        // 2 = 250.
        EXPECT_EQ(s.today[0].nCount, 2);
        EXPECT_EQ(s.today[0].Average(), 250);
        ASSERT_EQ(m_model.SpeedChart().series.size(), 6u);  // average and best of each practice
        EXPECT_EQ(m_model.SpeedChart().series[0].points.size(), size_t(c.nShortAveragePoints));
        EXPECT_EQ(m_model.SpeedChart().nFirstDay, c.nFirstDay);
        EXPECT_EQ(m_model.AccuracyChart().nLastDay, nToday);
    }
    // An index past the end is brought back to the last period.
    m_model.SetPeriod(7);
    EXPECT_EQ(m_model.Period(), kPeriods - 1);
}

// The date comes from the program's clock: a sentence finished just before midnight on the
// last day of a month is yesterday's once the clock has passed midnight.
TEST_F(RecordsModelTest, TodayFollowsTheClockAcrossMidnightAndTheMonthsEnd) {
    // Two seconds before midnight; advancing by 3000 ms below lands one second into 1 April.
    m_clock.SetWall(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 58)));
    KeepLines(&MakeRecorder(Path()), Practice::kShort)(FinishedLine{20, 600, 200, 10, 0, false},
                                                       "title", "a.nrg");
    // Writes the sentence while the clock still shows 31 March.
    QCoreApplication::processEvents();
    m_model.SetPeriod(0);
    EXPECT_EQ(Reload().Summary().today[0].nCount, 1);
    m_clock.Advance(3000);
    EXPECT_EQ(LocalToday(), QDate(2026, 4, 1).toJulianDay());
    EXPECT_EQ(Reload().Summary().today[0].nCount, 0);
    // The record has left today but is still within the seven days, so it was moved to yesterday
    // and not lost.
    EXPECT_EQ(m_model.Summary().period[0].nCount, 1);
}

TEST_F(RecordsModelTest, KeysAreReadOnlyWhileTheHeatMapIsShown) {
    CRecorder& recorder = MakeRecorder(Path());
    recorder.AddKeyStrike(LocalToday(), "en", KeyStrike{'a', true, -1});
    // Written at once, so the empty layouts below mean that the keys were not read, not that they
    // were still waiting.
    recorder.Flush();
    EXPECT_TRUE(Reload().Keys().layouts.empty());
    m_model.ShowKeyboard(true);
    EXPECT_EQ(Reload().Keys().layouts.at("en").at('a').nStrikes, 1);
    // The layout the model was built with comes first although nothing was struck in it; "en" is
    // there because of the recorded strike.
    ASSERT_EQ(m_model.HeatLayouts(), (std::vector<std::string>{"2", "en"}));
    m_model.SetHeatLayout(1);
    EXPECT_EQ(m_model.HeatLayout(), "en");
    // The index wraps in both directions: with two layouts, 2 leads to the first and -1 to the
    // last.
    m_model.SetHeatLayout(2);
    EXPECT_EQ(m_model.HeatLayout(), "2");
    m_model.SetHeatLayout(-1);
    EXPECT_EQ(m_model.HeatLayout(), "en");
    m_model.ShowKeyboard(false);
}

TEST_F(RecordsModelTest, RecordsOffOrNoRecorderSayTheRecordsAreOff) {
    // No recorder at all must read the same as one that could not open its file.
    m_model.Reload(nullptr, LocalToday());
    EXPECT_TRUE(m_model.Unreadable().contains(QString::fromUtf8("꺼져")));
    // The chart shows the same explanation in place of its lines, so the two texts cannot
    // disagree.
    EXPECT_EQ(m_model.SpeedChart().strEmpty, m_model.Unreadable());
    MakeRecorder(m_dir.filePath(QStringLiteral("missing/records.db")));
    EXPECT_TRUE(Reload().Unreadable().contains(QString::fromUtf8("꺼져")));
    // Even with nothing read, the summary carries today's date.
    EXPECT_EQ(m_model.Summary().span.nToday, LocalToday());
}

// Another copy holding the file is not records off: a file that must first be brought up to
// date cannot be read now and says so; an up-to-date one shows everything while new records
// wait.
TEST_F(RecordsModelTest, AFileOnlyLockedIsBusyAndShowsWhatItCanRead) {
    CRecordsDb other(Path());
    // Creates the file with the current schema, so opening it under the lock below needs no
    // migration.
    ASSERT_EQ(other.Append({RecordOn(LocalToday(), Practice::kShort, 100)}), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    CRecorder& recorder = MakeRecorder(Path());
    Practise(0, Practice::kShort, 300);
    m_model.SetPeriod(0);
    Reload();
    EXPECT_TRUE(m_model.Unreadable().isEmpty());
    // Only the committed record is seen. In WAL mode a writer does not block readers, while the
    // new record stays in the queue.
    EXPECT_EQ(m_model.Summary().today[0].nCount, 1);
    EXPECT_TRUE(m_model.Notice().contains(QString::fromUtf8("쓰는 중")));
    EXPECT_FALSE(recorder.IsOff());
    ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
    // Gives the recorder time to retry the write, so both records are there at the next reload and
    // the notice is gone.
    m_clock.Advance(1000);
    EXPECT_EQ(Reload().Summary().today[0].nCount, 2);
    EXPECT_TRUE(m_model.Notice().isEmpty());
}

TEST_F(RecordsModelTest, AFileThatCannotBeOpenedWhileLockedSaysItIsBusyNotOff) {
    // Opening a file of the first version means migrating it, and that needs the write lock held
    // below.
    MakeFirstVersionFile(Path(), {RecordOn(LocalToday(), Practice::kShort, 100)});
    // A plain Qt connection takes the lock because a CRecordsDb would bring the file up to date on
    // opening and spoil the case.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    {
        raw.setDatabaseName(Path());
        ASSERT_TRUE(raw.open());
        QSqlQuery lock(raw);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        CRecorder& recorder = MakeRecorder(Path());
        Reload();
        EXPECT_TRUE(m_model.Unreadable().contains(QString::fromUtf8("쓰고 있어")))
            << m_model.Unreadable().toStdString();
        EXPECT_FALSE(m_model.Notice().isEmpty());
        EXPECT_FALSE(recorder.IsOff());
        ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
        // The reload itself opens and migrates the file once the lock is released; no advance of
        // the clock is needed.
        EXPECT_TRUE(Reload().Unreadable().isEmpty());
        EXPECT_EQ(m_model.Summary().period[0].nCount, 1);
        raw.close();
    }
    // Qt requires that no handle or query still uses a connection when it is removed. The lock
    // query ended with the block above, and this drops the remaining handle.
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

}  // namespace
