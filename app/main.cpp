#include <QtGlobal>

#include "app/NrgsApp.h"

int main(int argc, char** argv) {
    if (const int nExit = HandleCommandLine(argc, argv); nExit >= 0) return nExit;
    // The window's pictures go to the X server as plain images. Through shared memory Qt
    // waits for the server before painting again where the last frame painted: a frame of the
    // game woke two threads, not one (at 200 %, 89 wake-ups a second against 45, at the same
    // CPU). Shared memory is cheaper only for a whole repaint (at 200 %, 4 ms of the program's
    // CPU and 1.5 ms of the server's against 6.5 and 4), which comes with a new screen, not
    // every frame. A choice set in the environment stays.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    CNrgsApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
