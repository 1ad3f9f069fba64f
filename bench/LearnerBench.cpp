// The chooser of learners with 50 learners: the list read from the disk, sorted, and the
// chooser's screen built and painted whole, as the start or a switch opens it; a key that
// moves the highlight, repainted; and a switch from one learner to another, a finished
// sentence of the one before written first, to their start screen painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/LearnerRun.h"
#include "app/MainFrm.h"
#include "app/ProgramSettings.h"
#include "learners/CurrentLearner.h"
#include "learners/LearnerView.h"
#include "learners/Learners.h"
#include "records/db/Recorder.h"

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

void OpenLastLearner(CLearners& learners) {
    QString problem;
    learners.Open(QString(), &problem);
}

// The chooser at the program's size, shown and painted whole.
void ShowWhole(CLearnerView& view) {
    view.resize(CScreenView::kWidth, CScreenView::kHeight);
    view.OnInitialUpdate();
    view.show();
    QApplication::processEvents();
}

void LearnerChooserOpens(benchmark::State& state) {
    CFiftyLearners fifty;
    for (auto _ : state) {
        CLearners learners(fifty.dir.path());
        OpenLastLearner(learners);
        CLearnerView view(
            learners, false, [](int) {}, [] {});
        ShowWhole(view);
        benchmark::DoNotOptimize(view.OffscreenPicture().constBits());
    }
}
BENCHMARK(LearnerChooserOpens)->Unit(benchmark::kMillisecond);

void LearnerChooserKey(benchmark::State& state) {
    CFiftyLearners fifty;
    CLearners learners(fifty.dir.path());
    OpenLastLearner(learners);
    CLearnerView view(
        learners, false, [](int) {}, [] {});
    ShowWhole(view);
    int nKey = Qt::Key_Down;
    for (auto _ : state) {
        if (view.Chooser().Highlighted() == kLearners - 1) nKey = Qt::Key_Up;
        if (view.Chooser().Highlighted() == 0) nKey = Qt::Key_Down;
        view.OnKeyDown(nKey);
        QApplication::processEvents();  // the rows it asked for, painted
    }
}
BENCHMARK(LearnerChooserKey)->Unit(benchmark::kMicrosecond);

void LearnerSwitch(benchmark::State& state) {
    CFiftyLearners fifty;
    const QString before = QDir::currentPath();
    QDir::setCurrent(fifty.dir.path());
    CLearners learners(fifty.dir.path());
    OpenLastLearner(learners);
    CProgramSettings settings;
    auto pRun = std::make_unique<CLearnerRun>(&learners, 1, settings);
    CMainFrame frame(pRun->Screens(), settings);
    frame.show();
    QApplication::processEvents();
    int nId = 1;
    for (auto _ : state) {
        PracticeRecord sentence;
        sentence.strTitle = sentence.strFile = "bench";
        sentence.nStrokes = 30;
        sentence.nTicks = 600;
        pRun->Recorder().Add(sentence);
        nId = nId == 1 ? 2 : 1;
        pRun.reset();  // the sentence written
        pRun = std::make_unique<CLearnerRun>(&learners, nId, settings);
        UseLearnerSettings(settings, true);
        frame.EnterLearner(pRun->Screens(), settings.ScreenSize(), CurrentLearnerName());
        QApplication::processEvents();  // the start screen painted
    }
    pRun.reset();
    QDir::setCurrent(before);
}
BENCHMARK(LearnerSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
