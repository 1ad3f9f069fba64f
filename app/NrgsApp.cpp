#include "app/NrgsApp.h"

#include <QDir>
#include <QScreen>
#include <ctime>

#include "app/MainFrm.h"
#include "app/ProgramSettings.h"
#include "app/ScreenFactory.h"
#include "class/ClassConfig.h"
#include "class/TeacherView.h"
#include "keys/DrillStore.h"
#include "platform/DisplayLoss.h"
#include "platform/EndSignals.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Translations.h"
#include "platform/WorkingFolder.h"
#include "records/db/Recorder.h"
#include "records/view/RecordsNotices.h"
#include "start/Config.h"

CNrgsApp::CNrgsApp(int& argc, char** argv) : QApplication(argc, argv) {}

CNrgsApp::~CNrgsApp() {
    OnDisplayLoss(nullptr);
    CloseDown();
}

void CNrgsApp::CloseDown() {
    m_pEndSignals.reset();
    m_pTeacher.reset();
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

// "records.db" in the working folder, problems told in the window, and the waiting file's
// progress shown while it is taken. The path is kept whole, whatever folder a dialog visits
// later.
std::unique_ptr<CRecorder> MakeRecorder() {
    auto pRecorder = std::make_unique<CRecorder>(
        QDir::current().absoluteFilePath(QStringLiteral("records.db")), TellInWindow);
    ShowWaitingProgress(*pRecorder);
    return pRecorder;
}

}  // namespace

bool CNrgsApp::InitInstance() {
    InstallKoreanQtTranslations(*this);
    CommandLineOptions options;
    if (!ParseArguments(arguments(), options)) return false;
    if (options.bTeacher) return OpenTeacherView();
    if (!SetUpWorkingFolder(options.strDataDir)) return false;
    // What a save killed in an earlier run left beside its file goes now.
    for (const char* name : {kConfigFileName, kDrillFileName}) RemoveSaveLeftovers(name);
    // Sentences and drill lines are drawn at random: new ones every run, unless a test fixes
    // the seed.
    bool bFixed = false;
    const unsigned nSeed = qEnvironmentVariable("NRGS_RANDOM_SEED").toUInt(&bFixed);
    SeedRandom(bFixed ? nSeed : static_cast<unsigned>(std::time(nullptr)));
    m_settings.Load();
    m_pRecorder = MakeRecorder();
    m_pDrillFile = std::make_unique<CDrillFile>(
        QDir::current().absoluteFilePath(QString::fromLatin1(kDrillFileName)).toStdString());
    m_pScreens = std::make_unique<CScreenFactory>(m_pRecorder.get(), *m_pDrillFile, m_settings);
    m_pFrame = std::make_unique<CMainFrame>(*m_pScreens, m_settings);
    ExitAfterFirstPaintIfAsked(*m_pFrame);
    m_pFrame->show();
    // Logout and shutdown end the program as closing its window does; a lost display ends
    // it at once, but not before what closing would write is written. At the end of a session
    // no window can tell what could not be kept: the session's log can.
    const auto tellOnTerminal = [this] {
        if (m_pRecorder) m_pRecorder->SetNotifier(TellOnTerminal);
    };
    m_pEndSignals = std::make_unique<CEndSignals>([tellOnTerminal](int) {
        tellOnTerminal();
        QCoreApplication::exit(0);
    });
    OnDisplayLoss([this, tellOnTerminal] {
        tellOnTerminal();
        CloseDown();
    });
    return true;
}

bool CNrgsApp::OpenTeacherView() {
    ClassConfig config;
    QString problem;
    const QString path = FindClassConfig();
    if (path.isEmpty())
        problem = QString::fromUtf8(
            "이 컴퓨터에는 반 설정 파일(nrgs/class.conf)이 없습니다.\n"
            "학교의 관리자에게 반 설정을 부탁해 주십시오.");
    else
        ReadClassConfig(path, config, &problem);
    if (!problem.isEmpty()) {
        ShowMessageBox(problem);
        return false;
    }
    m_pTeacher = std::make_unique<CTeacherView>(config);
    m_pTeacher->setWindowIcon(LoadIconResource(128));
    const int nPercent =
        FirstScreenSize(primaryScreen()->availableGeometry().size(), QSize(12, 40));
    m_pTeacher->resize(QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100);
    m_pTeacher->OnInitialUpdate();
    m_pTeacher->show();
    m_pEndSignals = std::make_unique<CEndSignals>([](int) { QCoreApplication::exit(0); });
    return true;
}
