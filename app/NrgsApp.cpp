#include "app/NrgsApp.h"

#include <QDir>
#include <QScreen>
#include <cstdio>
#include <ctime>

#include "app/LearnerRun.h"
#include "app/MainFrm.h"
#include "app/ProgramSettings.h"
#include "app/ScreenFactory.h"
#include "class/ClassConfig.h"
#include "class/TeacherView.h"
#include "learners/CurrentLearner.h"
#include "learners/LearnerStart.h"
#include "learners/LearnerView.h"
#include "learners/Learners.h"
#include "platform/DisplayLoss.h"
#include "platform/EndSignals.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Translations.h"
#include "platform/TypingField.h"
#include "platform/WorkingFolder.h"
#include "records/db/Recorder.h"
#include "records/view/RecordsNotices.h"
#include "start/Config.h"
#include "start/nrgsView.h"

CNrgsApp::CNrgsApp(int& argc, char** argv) : QApplication(argc, argv) {}

CNrgsApp::~CNrgsApp() {
    OnDisplayLoss(nullptr);
    CloseDown();
}

void CNrgsApp::CloseDown() {
    m_pEndSignals.reset();
    m_pTeacher.reset();
    m_pFrame.reset();
    m_pRun.reset();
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

}  // namespace

bool CNrgsApp::OpenLearners(const QString& named, int* pId) {
    auto pLearners = std::make_unique<CLearners>(QDir::currentPath());
    QString problem;
    if (!pLearners->Open(named, &problem)) {
        // A data folder where no learner can be kept: the program works in it as before.
        ShowMessageBox(problem +
                       QString::fromUtf8("\n학습자 없이 이 폴더의 기록과 설정으로 시작합니다."));
        return true;
    }
    const LearnerStart start = StartingLearner(*pLearners, named);
    if (!start.strProblem.isEmpty()) {
        std::fprintf(stderr, "nrgs: --learner: %s\n", start.strProblem.toLocal8Bit().constData());
        ShowMessageBox(start.strProblem);
        return false;
    }
    *pId = start.nId;
    m_pLearners = std::move(pLearners);
    return true;
}

void CNrgsApp::SwitchLearner(int nId) {
    if (m_pRun->Id() == nId) return m_pFrame->ShowStart();
    if (m_pRun->Id() != 0) KeepLearnerSettings(m_settings);  // theirs, now there are others
    m_pRun.reset();  // the records of the learner before are written first
    m_pRun = std::make_unique<CLearnerRun>(m_pLearners.get(), nId, m_settings);
    UseLearnerSettings(m_settings, true);
    m_pFrame->EnterLearner(m_pRun->Screens(), m_settings.ScreenSize(), CurrentLearnerName());
    m_pFrame->GetStartView()->SetClassLink(&m_pRun->Class());
    if (!m_pRun->Problem().isEmpty()) ShowMessageBox(m_pRun->Problem());
}

bool CNrgsApp::InitInstance() {
    InstallKoreanQtTranslations(*this);
    CommandLineOptions options;
    if (!ParseArguments(arguments(), options)) return false;
    if (options.bTeacher) return OpenTeacherView(options.strDataDir);
    if (!SetUpWorkingFolder(options.strDataDir)) return false;
    // What a save killed in an earlier run left beside its file goes now.
    RemoveSaveLeftovers(kConfigFileName);
    int nLearner = 0;
    if (!OpenLearners(options.strLearner, &nLearner)) return false;
    // Sentences and drill lines are drawn at random: new ones every run, unless a test fixes
    // the seed.
    bool bFixed = false;
    const unsigned nSeed = qEnvironmentVariable("NRGS_RANDOM_SEED").toUInt(&bFixed);
    SeedRandom(bFixed ? nSeed : static_cast<unsigned>(std::time(nullptr)));
    // The note on the system input method is shown once ever (to each learner, whose settings
    // remember it); a failed save shows it again.
    CInputMethodNote::g_onShown = [this] {
        m_settings.SetInputMethodNoted();
        m_settings.Save();
    };
    // Nobody chosen yet: the chooser asks before anything of a learner's is opened.
    m_pRun = std::make_unique<CLearnerRun>(m_pLearners.get(), nLearner, m_settings);
    m_pFrame = std::make_unique<CMainFrame>(m_pRun->Screens(), m_settings);
    m_pFrame->GetStartView()->SetClassLink(&m_pRun->Class());
    if (m_pLearners) {
        m_pFrame->SetLearnerChooser([this](QWidget* pParent, bool bCanCancel) {
            return new CLearnerView(
                *m_pLearners, bCanCancel, [this](int nId) { SwitchLearner(nId); },
                [this] { m_pFrame->ShowStart(); }, pParent);
        });
    }
    if (m_pRun->Id() != 0) {
        // After the start screen read "nrgs.cfg". One learner alone keeps using it and sees the
        // start screen as it always was (no text drawn, no font loaded); F2 opens the chooser.
        const bool bOthers = m_pLearners && m_pLearners->List().All().size() > 1;
        UseLearnerSettings(m_settings, bOthers);
        m_pFrame->GetStartView()->SetLearner(bOthers ? CurrentLearnerName() : QString(),
                                             m_pLearners != nullptr);
        if (!m_pRun->Problem().isEmpty()) ShowMessageBox(m_pRun->Problem());
    } else if (m_pLearners) {
        m_pFrame->ShowLearners(false);
    }
    ExitAfterFirstPaintIfAsked(*m_pFrame);
    m_pFrame->show();
    // Logout and shutdown end the program as closing its window does; a lost display ends
    // it at once, but not before what closing would write is written. At the end of a session
    // no window can tell what could not be kept: the session's log can.
    const auto tellOnTerminal = [this] {
        if (m_pRun) m_pRun->Recorder().SetNotifier(TellOnTerminal);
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

bool CNrgsApp::OpenTeacherView(const QString& dataDir) {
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
    // The view's language, as the program's settings in the working folder say.
    CProgramSettings settings;
    settings.Load(QDir(WorkingFolderPath(dataDir)).filePath(CProgramSettings::kFileName));
    m_pTeacher = std::make_unique<CTeacherView>(config, settings.Language());
    m_pTeacher->setWindowIcon(LoadIconResource(128));
    const int nPercent =
        FirstScreenSize(primaryScreen()->availableGeometry().size(), QSize(12, 40));
    m_pTeacher->resize(QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100);
    m_pTeacher->OnInitialUpdate();
    m_pTeacher->show();
    m_pEndSignals = std::make_unique<CEndSignals>([](int) { QCoreApplication::exit(0); });
    return true;
}
