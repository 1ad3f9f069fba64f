// What could stop the window for long: a waiting file of 70 MB (the argument) taken at start (on
// its own thread, the window's event loop beating every 10 ms meanwhile), and the largest text 글
// 추가 takes, loaded from a file and saved.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "engine/AddTextDlg.h"
#include "engine/OwnText.h"
#include "platform/File.h"
#include "platform/Modal.h"
#include "records/db/Recorder.h"
#include "records/db/WaitingFile.h"
#include "start/Config.h"
#include "start/ConfigText.h"

namespace {

// Finished words, a word run and a game's score to a line, as a copy keeps them at exit.
void FillWaitingFile(const QString& path, qint64 nBytes) {
    RecordBatch batch;
    for (int n = 0; n < 1000; ++n) {
        batch.words.words.push_back(
            {1773489600000 + n, "ko", QString::fromUtf8("하늘나라"), 12, 240, 300, 4, n % 3});
    }
    batch.words.runs.push_back({1773489600000, "ko/frequent", 300, 97, 50});
    batch.games.push_back({QStringLiteral("ko/short"), 1200, 4, 40, 280, 95, 1773489600000});
    QFile::remove(path);
    while (QFileInfo(path).size() < nBytes) AddToWaitingFile(path, batch);  // new ids each time
}

void BM_TakeWaitingFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("records.db"));
    const QString waiting = WaitingPath(db);
    double dLongestGapMs = 0, dMiB = 0, dLongestRecordWaitMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(db);
        FillWaitingFile(waiting, state.range(0) << 20);
        dMiB = double(QFileInfo(waiting).size()) / (1 << 20);
        state.ResumeTiming();
        CRecorder recorder(db, nullptr);
        // The window's event loop beats every 10 ms, and the learner finishes a sentence
        // every half second: how long the beat and the sentence's write wait at most.
        QElapsedTimer sinceBeat, sinceRecord;
        sinceBeat.start();
        QTimer beat, learner;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            dLongestGapMs =
                std::max(dLongestGapMs, static_cast<double>(sinceBeat.nsecsElapsed()) / 1e6);
            sinceBeat.restart();
            if (sinceRecord.isValid() && recorder.Pending() == 0) {
                dLongestRecordWaitMs = std::max(
                    dLongestRecordWaitMs, static_cast<double>(sinceRecord.nsecsElapsed()) / 1e6);
                sinceRecord.invalidate();
            }
        });
        QObject::connect(&learner, &QTimer::timeout, [&] {
            if (sinceRecord.isValid()) return;
            PracticeRecord record;
            record.nWhenMs = 1773489600000;
            recorder.Add(record);
            sinceRecord.start();
        });
        beat.start(10);
        learner.start(500);
        bool bDone = false;
        recorder.SetProgress([&](int64_t, int64_t nAll) { bDone = nAll == 0; });
        while (!bDone) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["longest_gap_ms"] = dLongestGapMs;
    state.counters["record_wait_ms"] = dLongestRecordWaitMs;
    state.counters["file_MiB"] = dMiB;
}
BENCHMARK(BM_TakeWaitingFile)->Arg(5)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(1);

// 글 추가 with the largest text it takes (1 MB of Korean lines): the file loaded into the
// dialog (state.range(0) 0), or loaded and saved to the catalogue (1).
void BM_AddLargestOwnText(benchmark::State& state) {
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray line =
            QString::fromUtf8("가는 말이 고와야 오는 말이 곱다, 하늘 나라.\n").toUtf8();
        while (file.size() + line.size() <= qint64(kMaxOwnTextBytes)) file.write(line);
    }
    for (auto _ : state) {
        state.PauseTiming();
        ReplaceFile(kConfigFileName, std::string(kDefaultConfig));
        LoadConfig();
        for (const QString& name : QDir().entryList({QStringLiteral("big*.nrg")}))
            QFile::remove(name);
        state.ResumeTiming();
        CAddTextDlg dlg;
        dlg.m_nKorGroup = 2;
        dlg.m_nWrapBytes = 57;
        QueueModalAnswer([&](QDialog& shown) {
            dlg.LoadFile(path);
            if (state.range(0) == 0) return shown.reject();
            dlg.GetDlgItem(IDOK)->setFocus();
            static_cast<QPushButton*>(dlg.GetDlgItem(IDOK))->click();
        });
        dlg.DoModal();
    }
    QDir::setCurrent(old);
}
BENCHMARK(BM_AddLargestOwnText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
