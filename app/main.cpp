#include "app/NrgsApp.h"

int main(int argc, char** argv) {
    if (const int nExit = HandleCommandLine(argc, argv); nExit >= 0) return nExit;
    CNrgsApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
