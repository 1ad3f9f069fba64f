// Runs the widget tests offscreen: modal dialogs are answered by the tests, timers are
// driven by hand, no sound is played, and no system input method is taken to run.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/InputMethodNote.h"
#include "platform/Modal.h"
#include "platform/ScreenView.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetModalTestMode(true);
    CScreenView::SetManualTimersForTesting(true);
    CInputMethodNote::g_running = [] { return false; };
    return RUN_ALL_TESTS();
}
