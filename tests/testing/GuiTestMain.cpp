// Runs the widget tests offscreen: modal dialogs are answered by the tests, timers are
// driven by hand, and no sound is played.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Modal.h"
#include "platform/ScreenView.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetModalTestMode(true);
    CScreenView::SetManualTimersForTesting(true);
    return RUN_ALL_TESTS();
}
