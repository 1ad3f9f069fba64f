// The records: writing one finished line, and opening the records screen on years of
// daily practice (100,000 records) up to its first full paint; writing a few seconds of
// key sums, and opening the keyboard heat map on a year of daily key-position practice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "class/ClassLink.h"
#include "keyboard/KeyPlace.h"
#include "platform/Sound.h"
#include "records/db/Recorder.h"
#include "records/db/RecordsDb.h"
#include "records/view/RecordsExport.h"
#include "records/view/RecordsView.h"

namespace {

PracticeRecord SampleRecord(int64_t nWhenMs, int n) {
    PracticeRecord r;
    r.nWhenMs = nWhenMs;
    r.practice = n % 3 == 0 ? Practice::kLong : Practice::kShort;
    r.strTitle = "애국가 " + std::to_string(n % 40);
    r.strFile = "text" + std::to_string(n % 40) + ".nrg";
    r.nStrokes = 60 + n % 50;
    r.nTicks = 1500 + n % 700;
    r.nSpeed = r.nStrokes * 6000 / r.nTicks;
    r.nJudged = 30 + n % 20;
    r.nErrors = n % 4;
    return r;
}

// nRecords spread evenly over the last nDays days, written in batches.
void FillRecords(const QString& path, int nRecords, int nDays) {
    CRecordsDb db(path);
    const int64_t nNow = QDateTime::currentMSecsSinceEpoch();
    const int64_t nStep = int64_t{nDays} * 86'400'000 / nRecords;
    std::vector<PracticeRecord> batch;
    for (int n = 0; n < nRecords; ++n) {
        batch.push_back(SampleRecord(nNow - nStep * (nRecords - n), n));
        if (batch.size() == 5000 || n == nRecords - 1) {
            db.Append(batch);
            batch.clear();
        }
    }
}

const CSounds kQuiet([] { return false; });

// Opens the records screen on the file up to its first full paint, each iteration with a
// new recorder: the file is opened (and the driver's connection made) as on the first visit.
void TimeOpeningTheScreen(benchmark::State& state, const QString& path, RecordsChoices choices) {
    for (auto _ : state) {
        CRecorder recorder(path, nullptr);
        CRecordsView view(nullptr,
                          {&recorder, "2", [](const QString& key) { return key; }, &choices, {}},
                          kQuiet);
        view.OnInitialUpdate();
        QPixmap shot = view.grab();
        benchmark::DoNotOptimize(shot);
    }
}

void BM_WriteOneRecord(benchmark::State& state) {
    QTemporaryDir dir;
    CRecordsDb db(dir.filePath(QStringLiteral("records.db")));
    db.Open();
    int n = 0;
    for (auto _ : state) {
        const DbStatus status = db.Append({SampleRecord(QDateTime::currentMSecsSinceEpoch(), n++)});
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_WriteOneRecord)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_OpenRecordsScreen100k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.db"));
    FillRecords(path, 100'000, 3 * 365);
    RecordsChoices choices;
    choices.nPeriod = static_cast<int>(state.range(0));
    TimeOpeningTheScreen(state, path, choices);
}
BENCHMARK(BM_OpenRecordsScreen100k)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

// Exporting a million records to CSV, with a timer beating every 10 ms on the window's event
// loop: the longest gap between two beats is how long the window could not respond.
void BM_ExportMillionRecords(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.db"));
    FillRecords(path, 1'000'000, 3 * 365);
    CRecorder recorder(path, nullptr);
    double dLongestGapMs = 0;
    for (auto _ : state) {
        QElapsedTimer sinceBeat;
        sinceBeat.start();
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            dLongestGapMs =
                std::max(dLongestGapMs, static_cast<double>(sinceBeat.nsecsElapsed()) / 1e6);
            sinceBeat.restart();
        });
        beat.start(10);
        benchmark::DoNotOptimize(
            ExportRecords(nullptr, &recorder, dir.filePath(QStringLiteral("out.csv"))));
    }
    state.counters["longest_gap_ms"] = dLongestGapMs;
    state.counters["csv_MiB"] =
        static_cast<double>(QFileInfo(dir.filePath(QStringLiteral("out.csv"))).size()) / (1 << 20);
}
BENCHMARK(BM_ExportMillionRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The keys of a row or two struck in a few seconds, as the recorder writes them.
std::vector<KeyDayTally> SampleKeySums(int64_t nDay, const std::string& layout, int nKeys) {
    std::vector<KeyDayTally> rows;
    for (int nRow = 0; nRow < kKeyRows; ++nRow) {
        for (const char* p = RowKeys(nRow); *p && int(rows.size()) < nKeys; ++p)
            rows.push_back(KeyDayTally{nDay, layout, *p, KeyTally{30, 2, 6400, 27}});
    }
    return rows;
}

// Argument 1: in a class, the sums also put in the outbox in the same transaction (the
// server refusing, so the outbox only grows).
void BM_WriteKeySums(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.db"));
    CRecordsDb db(path);
    auto pClass = std::make_shared<CClassLink>(path, QStringLiteral("bench"));
    if (state.range(0)) {
        ClassConfig config{QStringLiteral("bench"), {}};
        ParseConnInfo(QStringLiteral("host=127.0.0.1 port=9 user=pc"), config.server, nullptr);
        pClass->Use(config);
        db.SetFollower(pClass);
    }
    db.Open();
    const std::vector<KeyDayTally> rows =
        SampleKeySums(LocalDay(QDateTime::currentMSecsSinceEpoch()), "2", 20);
    for (auto _ : state) benchmark::DoNotOptimize(db.Append({}, rows));
}
BENCHMARK(BM_WriteKeySums)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A year of daily practice on every key of the Korean and English layouts; the screen
// opened on the heat map for the period given.
void BM_OpenKeyHeatMapYear(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.db"));
    {
        CRecordsDb db(path);
        const int64_t nToday = LocalDay(QDateTime::currentMSecsSinceEpoch());
        for (int64_t nDay = nToday - 364; nDay <= nToday; ++nDay) {
            std::vector<KeyDayTally> rows = SampleKeySums(nDay, "2", 48);
            for (KeyDayTally& row : SampleKeySums(nDay, "en", 48)) rows.push_back(row);
            db.Append({}, rows);
        }
    }
    RecordsChoices choices;
    choices.bKeyboard = true;
    choices.nPeriod = static_cast<int>(state.range(0));
    TimeOpeningTheScreen(state, path, choices);
}
BENCHMARK(BM_OpenKeyHeatMapYear)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
