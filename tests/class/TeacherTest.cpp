// The teacher's view's core: its periods, its rows from the real server (a teacher sees
// their own class only), their sorting, marks and CSV.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <optional>

#include "ClassTesting.h"
#include "class/ClassUpload.h"
#include "class/TeacherLoader.h"
#include "class/TeacherModel.h"
#include "class/TeacherSession.h"
#include "records/db/RecordsCharts.h"
#include "testing/PgTestServer.h"

namespace {

using namespace std::chrono_literals;

// Half the strokes are taken as typed characters, and what is not passed in, such as errors,
// stages and the computer, keeps TeacherRow's defaults. A null lastDay stands for a learner with
// no practice at all.
TeacherRow Row(const char* learner, double dSeconds, int nStrokes, int nBest, const char* grade,
               QDate lastDay) {
    TeacherRow row;
    row.strLearner = QString::fromUtf8(learner);
    row.dSeconds = dSeconds;
    row.nStrokes = nStrokes;
    row.nTyped = nStrokes / 2;
    row.nBest = nBest;
    row.strGrade = QString::fromUtf8(grade);
    row.lastDay = lastDay;
    return row;
}

QStringList Names(const CTeacherModel& model) {
    QStringList names;
    for (const TeacherRow& row : model.Rows()) names << row.strLearner;
    return names;
}

ClassRecord Event(const QString& learner, const char* kind, const QString& label, QDate day) {
    // Starts from a sentence's record, so whatever is not set below stays as a sentence has it.
    // Time and counts are cleared so that a stage, test or drill adds nothing to the sums unless
    // the caller sets it, as the 4급 test does with its 60 seconds.
    ClassRecord r = Sentence(learner, 0);
    r.strKind = QString::fromLatin1(kind);
    r.at.setDate(day);
    r.strLabel = label;
    r.dSeconds = 0;
    r.nStrokes = r.nTyped = r.nErrors = 0;
    return r;
}

// What the loader answers on this thread, waited for.
template <typename T>
std::pair<T, QString> Answer(const std::function<void(std::function<void(T, QString)>)>& ask) {
    std::optional<std::pair<T, QString>> answer;
    // T cannot be deduced from a lambda passed as a std::function, so callers name it, as in
    // Answer<RecordsSummary>.
    ask([&](T value, QString problem) { answer.emplace(std::move(value), problem); });
    EXPECT_TRUE(WaitUntil([&] {
        // No exec() runs in a test, so the wait itself has to turn the event loop that brings the
        // answer to this thread.
        QCoreApplication::processEvents();
        return answer.has_value();
    }));
    // After a timeout this is an empty value with an empty problem, so the failed EXPECT above is
    // what tells it from a real answer. ASSERT cannot be used in a function that returns a value.
    return answer.value_or(std::pair<T, QString>());
}

}  // namespace

TEST(TeacherTest, PeriodsAreTheSchoolsWeekMonthAndTerm) {
    // A range ends on the day after its last one: Wednesday 18 and Sunday 22 March 2026 both lie
    // in the week from Monday 16 to Monday 23. Terms start on 1 March and 1 September, so 28
    // February 2027 still belongs to the term begun in September 2026.
    const struct {
        QDate today;
        TeacherPeriod period;
        DayRange range;
    } cases[] = {
        {QDate(2026, 3, 18), TeacherPeriod::kWeek, {QDate(2026, 3, 16), QDate(2026, 3, 23)}},
        {QDate(2026, 3, 22), TeacherPeriod::kWeek, {QDate(2026, 3, 16), QDate(2026, 3, 23)}},
        {QDate(2026, 12, 31), TeacherPeriod::kMonth, {QDate(2026, 12, 1), QDate(2027, 1, 1)}},
        {QDate(2026, 3, 1), TeacherPeriod::kTerm, {QDate(2026, 3, 1), QDate(2026, 9, 1)}},
        {QDate(2026, 9, 1), TeacherPeriod::kTerm, {QDate(2026, 9, 1), QDate(2027, 3, 1)}},
        {QDate(2027, 2, 28), TeacherPeriod::kTerm, {QDate(2026, 9, 1), QDate(2027, 3, 1)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodRange(c.period, c.today), c.range) << c.today.toString().toStdString();
}

TEST(TeacherTest, SortsByAnyColumnAndMarksWhoHasNotPractisedThisWeek) {
    const QDate today(2026, 3, 18);
    CTeacherModel model;
    // The averages follow from strokes and seconds: 다온 has 2000 * 60 / 600 = 200 a minute and 가은
    // 3000 * 60 / 1200 = 150, so the average sorts them the other way round than the time does.
    model.SetRows({Row("다온", 600, 2000, 250, "3급", today),
                   Row("가은", 1200, 3000, 180, "특급", QDate(2026, 3, 13)),
                   Row("나래", 0, 0, 0, "", QDate())},
                  today);
    // The steps share one model, so their order matters: a new column sorts upwards, and the same
    // column again turns the order round. Grades go by rank, with 특급 above 3급 and no grade lowest;
    // a null last day comes before any date.
    const struct {
        TeacherColumn column;
        QStringList names;
    } steps[] = {
        {TeacherColumn::kLearner, {"다온", "나래", "가은"}},  // reversed: it already was
        {TeacherColumn::kTime, {"나래", "다온", "가은"}},
        {TeacherColumn::kTime, {"가은", "다온", "나래"}},
        {TeacherColumn::kAverage, {"나래", "가은", "다온"}},
        {TeacherColumn::kGrade, {"나래", "다온", "가은"}},
        {TeacherColumn::kLastDay, {"나래", "가은", "다온"}},
    };
    for (const auto& step : steps) {
        model.SortBy(step.column);
        EXPECT_EQ(Names(model), step.names) << static_cast<int>(step.column);
    }
    // The week of 18 March begins on Monday 16, so 가은, last seen on Friday 13, counts as idle
    // together with 나래, who has no day.
    EXPECT_EQ(model.IdleCount(), 2);
    for (const TeacherColumn column :
         {TeacherColumn::kTime, TeacherColumn::kAverage, TeacherColumn::kAccuracy})
        EXPECT_EQ(model.Cell(model.Rows()[0], column), QStringLiteral("-"));  // 나래: no practice
    // The last step sorted by last day, which leaves 가은 second; her 1200 seconds are shown as 20
    // minutes.
    EXPECT_EQ(model.Cell(model.Rows()[1], TeacherColumn::kTime), QString::fromUtf8("20분"));
}

TEST(TeacherTest, ExportsTheRowsAsTheyAreSorted) {
    CTeacherModel model;
    // Chosen for the awkward cells: a name that a spreadsheet would run as a formula, seconds with
    // a fraction, and, below, weak keys that contain the separator.
    TeacherRow row = Row("=2+3", 90.4, 300, 220, "9급", QDate(2026, 3, 17));
    row.strComputer = QStringLiteral("pc01");
    row.strKeys = QStringLiteral("asdf");
    row.strWeak = QStringLiteral("f,");
    model.SetRows({row}, QDate(2026, 3, 18));
    const QStringList lines = QString::fromUtf8(model.Csv()).split(QStringLiteral("\r\n"));
    // The header, the one row, and the empty piece after the CR LF that ends the row.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("\uFEFF이름,컴퓨터,")));
    // The formula gets a leading apostrophe, and the cell with a comma is quoted. 90.4 seconds are
    // written as 90, but 300 * 60 / 90.4 gives the average of 199. The closing 예 says that she
    // practised this week: the 17th is after Monday 16.
    EXPECT_EQ(lines[1],
              QString::fromUtf8("\"'=2+3\",pc01,90,199,220,100.0,asdf,\"f,\",0,9급,2026-03-17,예"));
}

// Records of three computers, read back by their teacher through the loader's thread: the
// week's sums, the stages, the last test and the drill; another class's teacher sees none.
TEST(TeacherTest, LoadsTheClassFromTheServer) {
    TestServer().AddRoles(QStringLiteral("view"),
                          {QStringLiteral("view_1"), QStringLiteral("view_2")},
                          {QStringLiteral("view_teacher")});
    TestServer().AddRoles(QStringLiteral("view other"), {}, {QStringLiteral("other_teacher")});
    const QString ga = QString::fromUtf8("가은"), na = QString::fromUtf8("나래");
    const QDate monday(2026, 3, 16);
    std::vector<ClassRecord> one = {Sentence(ga, 200), Sentence(ga, 300, 5)};
    one.push_back(Sentence(ga, 999));
    one.back().at = one.back().at.addDays(-7);  // last week's, outside the period
    one.push_back(Event(ga, "stage", QString::fromUtf8("기본자리"), monday));
    // The same stage on a second day: the row still counts one stage.
    one.push_back(Event(ga, "stage", QString::fromUtf8("기본자리"), monday.addDays(1)));
    one.push_back(Event(ga, "test", QString::fromUtf8("5급"), monday));
    one.push_back(Event(ga, "test", QString::fromUtf8("4급"), monday.addDays(1)));
    one.back().dSeconds = 60;
    ClassRecord drill = Event(ga, "drill", QStringLiteral("jf"), monday);
    drill.strKeys = QStringLiteral("fjdksla;");
    one.push_back(drill);
    for (const auto& [role, records] :
         {std::pair{QStringLiteral("view_1"), one},
          std::pair{QStringLiteral("view_2"), std::vector<ClassRecord>{Sentence(na, 100)}}}) {
        CPgConnection pc;
        // Each computer's records go in under its own role; view_1 is then expected as the
        // computer in 가은's row.
        ASSERT_TRUE(pc.Connect(TestServer().As(role), 10s)) << pc.Error().toStdString();
        ASSERT_TRUE(SendRecords(pc, records, 10s).bOk);
    }
    const auto load = [](const QString& teacher, TeacherPeriod period = TeacherPeriod::kWeek) {
        CTeacherLoader loader(TestServer().As(teacher));
        const auto [rows, problem] = Answer<std::vector<TeacherRow>>([&](auto answer) {
            // The day is fixed, not today's, so that the periods fit the dates of the records
            // whenever the test runs.
            loader.LoadRows(QStringLiteral("view"), PeriodRange(period, QDate(2026, 3, 18)),
                            answer);
        });
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        return rows;
    };
    const std::vector<TeacherRow> rows = load(QStringLiteral("view_teacher"));
    ASSERT_EQ(rows.size(), 2u);
    TeacherRow expected;
    expected.strLearner = ga;
    expected.strComputer = QStringLiteral("view_1");
    // The two sentences of this week take 25 seconds and the 4급 test 60. Their strokes are 200 *
    // 12 / 60 = 40 and 300 * 12 / 60 = 60, hence the 100 below.
    expected.dSeconds = 85;
    expected.nStrokes = 100;
    expected.nTyped = 40;
    expected.nErrors = 2;
    expected.nBest = 300;
    expected.nStages = 1;
    expected.strGrade = QString::fromUtf8("4급");
    expected.strKeys = QStringLiteral("fjdksla;");
    expected.strWeak = QStringLiteral("jf");
    expected.lastDay = monday.addDays(1);  // the day of the last test
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(rows[1].strLearner, na);
    // The month (read from the months' sums) has last week's sentence too.
    const std::vector<TeacherRow> month =
        load(QStringLiteral("view_teacher"), TeacherPeriod::kMonth);
    ASSERT_EQ(month.size(), 2u);
    // Last week's sentence is from 9 March, in the same month; it adds 11988 / 60 = 199 strokes,
    // rounded down as integers divide.
    EXPECT_EQ(month[0].nStrokes, 100 + 999 * 12 / 60);
    EXPECT_EQ(month[0].nBest, 999);
    // Being of another class is no error: load also checks that the problem is empty, so the
    // teacher simply gets no rows.
    EXPECT_TRUE(load(QStringLiteral("other_teacher")).empty());

    // A click on 가은's row opens her charts, summed from her rows on the server as her own
    // records screen sums them; her classmate's computer reads none of them.
    CTeacherSession session;
    session.SetRows(rows, {}, QDate(2026, 3, 18));
    // The session loads nothing itself: kReload asks its caller to fetch the charts for
    // OpenLearnerKey and hand them back through SetLearnerSummary, as is done below.
    ASSERT_EQ(session.ClickRow(0), TeacherAction::kReload);
    ASSERT_TRUE(session.OpenLearnerKey().has_value());
    const auto charts = [&](const QString& role) {
        CTeacherLoader loader(TestServer().As(role));
        const auto [summary, problem] = Answer<RecordsSummary>([&](auto answer) {
            loader.LoadLearner(
                *session.OpenLearnerKey(),
                ChartSpan(session.Model().Range(QDate(2026, 3, 18)), QDate(2026, 3, 18)), answer);
        });
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        return summary;
    };
    const RecordsSummary summary = charts(QStringLiteral("view_teacher"));
    ASSERT_EQ(summary.days[0].size(), 1u);
    EXPECT_EQ(summary.days[0][0].nDay, monday.toJulianDay());
    EXPECT_EQ(summary.period[0].nCount, 2);
    // The mean of the two speeds, 200 and 300; 100 strokes over 25 seconds would give 240.
    EXPECT_EQ(summary.period[0].Average(), 250);
    EXPECT_EQ(summary.period[0].nBest, 300);
    // A tick is a hundredth of a second: 2500 are the sentences' 25 seconds, and the 6000 of the
    // test make up the row's 85.
    EXPECT_EQ(summary.period[0].nTicks, 2500);
    EXPECT_EQ(summary.nExamTicksPeriod, 6000);  // her practice time is the row's
    EXPECT_EQ(summary.span.nToday, QDate(2026, 3, 18).toJulianDay());
    session.SetLearnerSummary(summary, {});
    EXPECT_TRUE(session.LearnerNotice().isEmpty());
    EXPECT_TRUE(SpeedChart(summary).series[0].points.size() == 1);
    EXPECT_TRUE(charts(QStringLiteral("view_2")).days[0].empty());
}

// A server that cannot be reached: the loader says so in the answer, and the session shows
// it in Korean in place of the rows.
TEST(TeacherTest, AServerOutOfReachIsToldNotWaitedFor) {
    QTemporaryDir nowhere;
    // libpq takes a host that begins with a slash as the folder of a Unix socket. The new folder
    // holds none, so connecting fails at once, without a network.
    CTeacherLoader loader({{"host", nowhere.path().toUtf8()}, {"dbname", "nrgs"}},
                          std::chrono::seconds(5));
    const auto [rows, problem] = Answer<std::vector<TeacherRow>>([&](auto answer) {
        loader.LoadRows(QStringLiteral("view"),
                        PeriodRange(TeacherPeriod::kWeek, QDate::currentDate()), answer);
    });
    EXPECT_FALSE(problem.isEmpty());
    CTeacherSession session;
    session.StartLoading();
    EXPECT_TRUE(session.TableNotice().contains(QString::fromUtf8("불러오고")));
    // The problem ends the loading state and puts a notice in place of the one from StartLoading.
    session.SetRows(rows, problem, QDate::currentDate());
    EXPECT_TRUE(session.TableNotice().startsWith(QString::fromUtf8("학교 서버에서 반 기록을")))
        << session.TableNotice().toStdString();
}
