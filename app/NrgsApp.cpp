#include "app/NrgsApp.h"

#include <QDir>
#include <QTimer>
#include <ctime>

#include "app/MainFrm.h"
#include "app/ScreenFactory.h"
#include "keys/DrillStore.h"
#include "platform/DisplayLoss.h"
#include "platform/EndSignals.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Translations.h"
#include "platform/TypingField.h"
#include "platform/WorkingFolder.h"
#include "records/db/Recorder.h"
#include "start/Config.h"

CNrgsApp::CNrgsApp(int& argc, char** argv) : QApplication(argc, argv) {}

CNrgsApp::~CNrgsApp() {
    OnDisplayLoss(nullptr);
    CloseDown();
}

void CNrgsApp::CloseDown() {
    m_pEndSignals.reset();
    m_pFrame.reset();
    m_pScreens.reset();
    m_pDrillFile.reset();
    m_pRecorder.reset();
}

namespace {

// Everything the program opens is named relative to its working folder, so it works there.
bool SetUpWorkingFolder(const QString& chosen) {
    QString problem;
    const bool bEntered =
        EnterWorkingFolder(WorkingFolderPath(chosen), ShippedDataFolder(), &problem);
    if (!problem.isEmpty()) ShowMessageBox(problem);
    return bEntered;
}

// "records.db" in the working folder, problems told in a message box once the event that met
// them is over. The path is kept whole, whatever folder a dialog visits later.
std::unique_ptr<CRecorder> MakeRecorder() {
    return std::make_unique<CRecorder>(
        QDir::current().absoluteFilePath(QStringLiteral("records.db")),
        [](const QString& text) { QTimer::singleShot(0, [text] { ShowMessageBox(text); }); });
}

}  // namespace

bool CNrgsApp::InitInstance() {
    InstallKoreanQtTranslations(*this);
    CommandLineOptions options;
    if (!ParseArguments(arguments(), options)) return false;
    if (!SetUpWorkingFolder(options.strDataDir)) return false;
    // What a save killed in an earlier run left beside its file goes now.
    for (const char* name : {kConfigFileName, kDrillFileName}) RemoveSaveLeftovers(name);
    // Sentences and drill lines are drawn at random: new ones every run, unless a test fixes
    // the seed.
    bool bFixed = false;
    const unsigned nSeed = qEnvironmentVariable("NRGS_RANDOM_SEED").toUInt(&bFixed);
    SeedRandom(bFixed ? nSeed : static_cast<unsigned>(std::time(nullptr)));
    m_settings.Load();
    // Chosen in 환경설정; NRGS_SYSTEM_IM=1 asks for it too.
    if (m_settings.SystemInputMethod()) CTypingField::SetSystemInputMethod(true);
    m_pRecorder = MakeRecorder();
    m_pDrillFile = std::make_unique<CDrillFile>(
        QDir::current().absoluteFilePath(QString::fromLatin1(kDrillFileName)).toStdString());
    m_pScreens = std::make_unique<CScreenFactory>(m_pRecorder.get(), *m_pDrillFile, m_settings);
    m_pFrame = std::make_unique<CMainFrame>(*m_pScreens, m_settings);
    ExitAfterFirstPaintIfAsked(*m_pFrame);
    m_pFrame->show();
    // Logout and shutdown end the program as closing its window does; a lost display ends
    // it at once, but not before what closing would write is written.
    m_pEndSignals = std::make_unique<CEndSignals>([](int) { QCoreApplication::exit(0); });
    OnDisplayLoss([this] { CloseDown(); });
    return true;
}
