// The chooser of learners with 50 learners: the list read from the disk, sorted, and the
// chooser's screen built and painted whole, as the start or a switch opens it; and a key
// that moves the highlight, repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "learners/LearnerView.h"
#include "learners/Learners.h"

namespace {

constexpr int kLearners = 50;

struct CFiftyLearners {
    CFiftyLearners() {
        CLearners learners(dir.path());
        QString problem;
        learners.Open(QString::fromUtf8("학습자 1"), &problem);
        for (int n = 2, nId = 0; n <= kLearners; ++n)
            learners.Add(QString::fromUtf8("학생 %1").arg(n), &nId);
    }
    QTemporaryDir dir;
};

void LearnerChooserOpens(benchmark::State& state) {
    CFiftyLearners fifty;
    for (auto _ : state) {
        CLearners learners(fifty.dir.path());
        QString problem;
        learners.Open(QString(), &problem);
        CLearnerView view(
            learners, false, [](int) {}, [] {});
        view.resize(CScreenView::kWidth, CScreenView::kHeight);
        view.OnInitialUpdate();
        view.show();
        QApplication::processEvents();  // shown and painted whole
        benchmark::DoNotOptimize(view.OffscreenPicture().constBits());
    }
}
BENCHMARK(LearnerChooserOpens)->Unit(benchmark::kMillisecond);

void LearnerChooserKey(benchmark::State& state) {
    CFiftyLearners fifty;
    CLearners learners(fifty.dir.path());
    QString problem;
    learners.Open(QString(), &problem);
    CLearnerView view(
        learners, false, [](int) {}, [] {});
    view.resize(CScreenView::kWidth, CScreenView::kHeight);
    view.OnInitialUpdate();
    view.show();
    QApplication::processEvents();
    int nKey = Qt::Key_Down;
    for (auto _ : state) {
        if (view.Chooser().Highlighted() == kLearners - 1) nKey = Qt::Key_Up;
        if (view.Chooser().Highlighted() == 0) nKey = Qt::Key_Down;
        view.OnKeyDown(nKey);
        QApplication::processEvents();  // the rows it asked for, painted
    }
}
BENCHMARK(LearnerChooserKey)->Unit(benchmark::kMicrosecond);

}  // namespace
