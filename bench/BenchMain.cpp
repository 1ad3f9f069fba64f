// Benchmarks run offscreen, with modal dialogs answered by the benchmarks themselves.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Modal.h"
#include "platform/ScreenView.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetModalTestMode(true);
    CScreenView::SetManualTimersForTesting(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
