#include "app/NrgsApp.h"

#include <ctime>

#include "app/MainFrm.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/WorkingFolder.h"
#include "records/Recorder.h"
#include "records/RecordsSession.h"

CNrgsApp::CNrgsApp(int& argc, char** argv) : QApplication(argc, argv) {}

CNrgsApp::~CNrgsApp() = default;

namespace {

// Everything the program opens is named relative to its working folder, so it works there.
bool SetUpWorkingFolder(const QString& chosen) {
    QString problem;
    const bool bEntered =
        EnterWorkingFolder(WorkingFolderPath(chosen), ShippedDataFolder(), &problem);
    if (!problem.isEmpty()) ShowMessageBox(problem);
    return bEntered;
}

}  // namespace

bool CNrgsApp::InitInstance() {
    CommandLineOptions options;
    if (!ParseArguments(arguments(), options)) return false;
    if (!SetUpWorkingFolder(options.strDataDir)) return false;
    // Sentences and drill lines are drawn at random: new ones every run, unless a test fixes
    // the seed.
    bool bFixed = false;
    const unsigned nSeed = qEnvironmentVariable("NRGS_RANDOM_SEED").toUInt(&bFixed);
    SeedRandom(bFixed ? nSeed : static_cast<unsigned>(std::time(nullptr)));
    m_pRecorder = StartRecords();
    m_pFrame = std::make_unique<CMainFrame>();
    ExitAfterFirstPaintIfAsked(*m_pFrame);
    m_pFrame->show();
    return true;
}
