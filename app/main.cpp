#include <QtGlobal>

#include "app/NrgsApp.h"

int main(int argc, char** argv) {
    if (const int nExit = HandleCommandLine(argc, argv); nExit >= 0) return nExit;
    // The window's pictures go to the X server as plain images: through shared memory, Qt
    // waits for the server before painting again where the last frame painted, which woke
    // the game three times a frame. A choice set in the environment stays.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    CNrgsApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
