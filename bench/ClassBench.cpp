// The teacher's view against a school's year on the test server: 25 classes of 40 learners,
// 27 records a learner a day for 365 days (about 10 million rows), made on the server. The
// query of one class of 40, and of the whole school of 1,000, for a week, a month and a term;
// and one learner's charts (a click on their row) for a week, a term and a whole year.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>

#include "class/LearnerCharts.h"
#include "class/TeacherQuery.h"
#include "testing/ClassSchool.h"
#include "testing/PgTestServer.h"

namespace {

const QDate kLastDay(2026, 12, 18);

void TeacherView(benchmark::State& state, const QString& cls, TeacherPeriod period) {
    CPgConnection connection;
    if (!connection.Connect(TestServer().As(QStringLiteral("head_teacher")),
                            std::chrono::seconds(10))) {
        state.SkipWithError(connection.Error().toStdString().c_str());
        return;
    }
    std::vector<TeacherRow> rows;
    QString problem;
    for (auto _ : state) {
        if (!LoadTeacherRows(connection, cls, PeriodRange(period, kLastDay), rows, &problem)) {
            state.SkipWithError(problem.toStdString().c_str());
            return;
        }
    }
    state.counters["learners"] = double(rows.size());
}

// The charts of the first learner of class 1, over days up to the last day of records.
void LearnerCharts(benchmark::State& state, int nDays) {
    CPgConnection connection;
    if (!connection.Connect(TestServer().As(QStringLiteral("head_teacher")),
                            std::chrono::seconds(10))) {
        state.SkipWithError(connection.Error().toStdString().c_str());
        return;
    }
    const PgResult first = TestServer().AdminExec(QString::fromUtf8(
        "SELECT l.owner, l.learner FROM nrgs.learners l JOIN nrgs.members m ON m.role = l.owner "
        "WHERE m.class = '1반' ORDER BY l.learner LIMIT 1"));
    if (!first.bOk || first.rows.empty()) {
        state.SkipWithError("no learner");
        return;
    }
    const LearnerKey learner{first.rows[0][0], first.rows[0][1]};
    const DaySpan span{kLastDay.toJulianDay() - nDays + 1, kLastDay.toJulianDay(), false};
    RecordsSummary summary;
    QString problem;
    for (auto _ : state) {
        if (!LoadLearnerSummary(connection, learner, span, summary, &problem)) {
            state.SkipWithError(problem.toStdString().c_str());
            return;
        }
    }
    int64_t nPieces = 0;
    for (const DayFigures& practice : summary.period) nPieces += practice.nCount;
    state.counters["pieces"] = double(nPieces);
}

}  // namespace

BENCHMARK_CAPTURE(LearnerCharts, learner_week, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LearnerCharts, learner_term, 183)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LearnerCharts, learner_year, 365)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TeacherView, class40_week, QString::fromUtf8("1반"), TeacherPeriod::kWeek)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TeacherView, class40_month, QString::fromUtf8("1반"), TeacherPeriod::kMonth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TeacherView, class40_term, QString::fromUtf8("1반"), TeacherPeriod::kTerm)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TeacherView, school1000_week, QString(), TeacherPeriod::kWeek)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TeacherView, school1000_month, QString(), TeacherPeriod::kMonth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TeacherView, school1000_term, QString(), TeacherPeriod::kTerm)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!TestServer().Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(TestServer().Problem()));
        return 1;
    }
    // NRGS_SCHOOL_DAYS makes a smaller school's year for a quick look.
    const int nDays = qEnvironmentVariableIntValue("NRGS_SCHOOL_DAYS");
    QElapsedTimer made;
    made.start();
    FillSchool(TestServer(),
               {25, nDays > 0 ? nDays : 365, 27, kLastDay, QStringLiteral("head_teacher")});
    const PgResult rows =
        TestServer().AdminExec(QStringLiteral("SELECT count(*) FROM nrgs.records"));
    std::fprintf(stderr, "records on the server: %s, made in %lld s\n",
                 qPrintable(rows.rows.at(0).at(0)), made.elapsed() / 1000);
    benchmark::RunSpecifiedBenchmarks();
    TestServer().Stop();
    return 0;
}
