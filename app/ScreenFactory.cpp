/*
 * Makes a new screen for each request and hands it the records, store, settings and sounds it
 * works with. Choices also flow back: the word and exam screens report theirs through callbacks
 * kept in the factory's members, which the next Create passes in again, while the records screen
 * gets a pointer to its choices. Those callbacks and that pointer refer to this factory, so it
 * must stay in place while its screens live.
 */
#include "app/ScreenFactory.h"

#include <optional>

#include "app/ExamLinks.h"
#include "app/GameLinks.h"
#include "app/KeyLinks.h"
#include "app/ProgramSettings.h"
#include "app/WordLinks.h"
#include "class/ClassConfig.h"
#include "class/TeacherView.h"
#include "exam/ExamView.h"
#include "game/GameView.h"
#include "game/GameWords.h"
#include "keys/KeyView.h"
#include "long/LongView.h"
#include "platform/HangulComposer.h"
#include "records/view/RecordsView.h"
#include "short/ShortView.h"
#include "start/ProgramSounds.h"
#include "words/WordView.h"

namespace {

// The class this computer's user teaches, as the class file names it; none on a learner's
// computer or with no class file.
std::optional<ClassConfig> TaughtClass() {
    // Looked up anew at each call, so a changed class file counts from the next screen on. The
    // config is used only after a successful read that marks a teacher.
    ClassConfig config;
    const QString path = FindClassConfig();
    if (path.isEmpty() || !ReadClassConfig(path, config, nullptr) || !config.bTeacher)
        return std::nullopt;
    return config;
}

}  // namespace

CScreenView* CScreenFactory::Create(Screen screen, QWidget* pParent) {
    switch (screen) {
        case Screen::Short:
            return new CShortView(pParent, m_pRecorder);
        case Screen::Long:
            return new CLongView(pParent, m_pRecorder);
        case Screen::Records:
            return new CRecordsView(pParent,
                                    {m_pRecorder, HangulLayout(), GameSetNameOfKey,
                                     &m_recordsChoices, m_strLearner, TaughtClass().has_value()},
                                    ProgramSounds());
        case Screen::Class: {
            const std::optional<ClassConfig> taught = TaughtClass();
            // Without a taught class there is no screen to build, so the caller must expect
            // nullptr here too.
            return taught ? new CTeacherView(*taught, m_settings.Language(), pParent) : nullptr;
        }
        case Screen::Keys:
            return new CKeyView(pParent,
                                ClassKeyLinks(ProgramKeyLinks(m_pRecorder, m_drillStore), m_pClass),
                                ProgramSounds());
        case Screen::Words: {
            WordSessionLinks links = ProgramWordLinks(m_pRecorder, m_drillStore);
            // Set before the links move into the view, whose constructor already runs the chooser.
            links.setInUse = [this](const WordSetChoice& set) { m_lastWordSet = set; };
            return new CWordView(pParent, std::move(links), m_settings.WordRunLength(),
                                 m_lastWordSet, ProgramSounds());
        }
        case Screen::Game:
            return new CGameView(pParent, ProgramGameLinks(m_pRecorder, m_drillStore),
                                 ProgramSounds());
        case Screen::Exam: {
            ExamLinks links = ProgramExamLinks(m_pRecorder);
            links.chosen = [this](const ExamChoice& choice) { m_lastExam = choice; };
            return new CExamView(pParent, std::move(links), m_lastExam, m_strLearnerName,
                                 ProgramSounds());
        }
        case Screen::Start:
        case Screen::Learners:  // the frame's own
            break;
    }
    return nullptr;
}
