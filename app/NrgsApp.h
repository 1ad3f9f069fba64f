#pragma once
// The application: reads the command line, builds the main window with its start screen,
// and shows the window.
#include <QApplication>
#include <memory>

#include "app/ProgramSettings.h"

class CEndSignals;
class CLearnerRun;
class CLearners;
class CMainFrame;
class CTeacherView;

class CNrgsApp : public QApplication {
    Q_OBJECT
public:
    CNrgsApp(int& argc, char** argv);
    ~CNrgsApp() override;

    /// Builds and shows the main window; false ends the program at once.
    bool InitInstance();
    /// Makes the writes of a normal close now: the window goes first (the key screen keeps
    /// the drill's state), then the recorder writes what waits. Does nothing the second time.
    void CloseDown();

private:
    /// `--teacher`: the teacher's view of the class the class file names, alone; dataDir: the
    /// working folder chosen on the command line, whose settings give its language.
    bool OpenTeacherView(const QString& dataDir);
    /// The learners of the working folder and who starts: false, told, when the learner
    /// --learner names cannot be one.
    bool OpenLearners(const QString& named, int* pId);
    /// Switches to learner nId, chosen in the chooser: the one before's records written first.
    void SwitchLearner(int nId);

    std::unique_ptr<CTeacherView> m_pTeacher;
    // What the screens share, made once the working folder is known, and gone after the
    // window that uses them; the learner's run is made anew for each learner.
    CProgramSettings m_settings;
    std::unique_ptr<CLearners> m_pLearners;
    std::unique_ptr<CLearnerRun> m_pRun;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CEndSignals> m_pEndSignals;
};

/// Answers --help and --version on the terminal, before any window system is needed.
/// Returns the exit code when the program should end here, -1 to go on.
int HandleCommandLine(int argc, char** argv);

struct CommandLineOptions {
    QString strDataDir;     ///< --data-dir: the working folder chosen; empty for the usual one
    QString strLearner;     ///< --learner: who practises (made when new); empty: the usual way
    bool bTeacher = false;  ///< --teacher: the teacher's view instead of practice
};

/// After the toolkit took its own options: reads ours. False, with a message on the
/// terminal, for an argument we do not know or an option without its value.
bool ParseArguments(const QStringList& arguments, CommandLineOptions& options);

/// For measuring start-up: when the variable NRGS_EXIT_AFTER_FIRST_PAINT is set, the
/// program ends right after the first paint of its window.
void ExitAfterFirstPaintIfAsked(QWidget& window);
