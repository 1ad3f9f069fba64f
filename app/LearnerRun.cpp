#include "app/LearnerRun.h"

#include <QDir>

#include "app/ProgramSettings.h"
#include "app/ScreenFactory.h"
#include "app/nrgs.h"
#include "class/ClassLink.h"
#include "keys/DrillStore.h"
#include "learners/CurrentLearner.h"
#include "learners/Learners.h"
#include "platform/File.h"
#include "platform/TypingField.h"
#include "records/db/Recorder.h"
#include "records/view/RecordsNotices.h"
#include "start/Config.h"
#include "start/ConfigText.h"

namespace {

// Kept whole, whatever folder a dialog visits later.
QString OwnFile(const char* name) {
    return QDir::current().absoluteFilePath(LearnerFile(QString::fromLatin1(name)));
}

// Problems told in the window, and the waiting file's progress shown while it is taken; what
// it writes goes to the class's outbox too, in the same transaction.
std::unique_ptr<CRecorder> MakeRecorder(std::shared_ptr<CClassLink> pClass) {
    auto pRecorder =
        std::make_unique<CRecorder>(OwnFile("records.db"), TellInWindow, std::move(pClass));
    ShowWaitingProgress(*pRecorder);
    return pRecorder;
}

}  // namespace

CLearnerRun::CLearnerRun(CLearners* pLearners, int nId, CProgramSettings& settings)
    : m_nId(pLearners ? nId : 0) {
    const Learner* pLearner = pLearners ? pLearners->List().Find(m_nId) : nullptr;
    if (pLearner) {
        m_strProblem = pLearners->Hold(m_nId);
        SetCurrentLearner(pLearner->strName, pLearners->Folder(m_nId));
        pLearners->SetLast(m_nId);
    } else {
        SetCurrentLearner(QString(), QString());
    }
    // What a save killed in an earlier run left beside the learner's files goes now.
    for (const char* name : {kDrillFileName, CProgramSettings::kFileName})
        RemoveSaveLeftovers(OwnFile(name).toStdString());
    settings.Load(OwnFile(CProgramSettings::kFileName));
    // The class's sender starts with the learner, as them and from their own outbox.
    m_pClass =
        std::make_shared<CClassLink>(OwnFile("records.db"), ClassLearnerName(CurrentLearnerName()));
    if (m_nId != 0 || !pLearners)
        m_pClass->Use(LoadClassConfig(), true);  // not while nobody is chosen
    m_pRecorder = MakeRecorder(m_pClass);
    m_pDrillFile = std::make_unique<CDrillFile>(OwnFile(kDrillFileName).toStdString());
    m_pScreens = std::make_unique<CScreenFactory>(m_pRecorder.get(), *m_pDrillFile, settings,
                                                  CurrentLearnerName(), m_pClass.get());
}

CLearnerRun::~CLearnerRun() {
    m_pScreens.reset();
    m_pDrillFile.reset();
    m_pRecorder.reset();
    m_pClass.reset();  // the sender stops at once: what is unsent waits in the outbox
}

void UseLearnerSettings(CProgramSettings& settings, bool bKeep) {
    // Each learner's own choice from 환경설정: switching to a learner who did not choose it
    // turns it off again.
    CTypingField::SetSystemInputMethod(settings.SystemInputMethod());
    CInputMethodNote::SetShown(settings.InputMethodNoted());
    const FileSettings file = ConfigFileSettings();
    g_bSound = settings.Sound().value_or(file.bSound) ? 1 : 0;
    g_nRepeat = BoundedRepeat(settings.ShortRun().value_or(file.nRepeat));
    if (bKeep) KeepLearnerSettings(settings);
}

void KeepLearnerSettings(CProgramSettings& settings) {
    if (settings.Sound() == g_bSound && settings.ShortRun() == g_nRepeat) return;
    settings.SetSound(g_bSound);
    settings.SetShortRun(g_nRepeat);
    settings.Save();  // a folder that cannot be written is told by the records
}
