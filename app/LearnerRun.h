#pragma once
// What is one learner's while they practise: their settings, records and drill state, kept in
// their folder, and the screens built with them. Made when the program starts as the learner
// or switches to them; gone, its records written, before the next learner's is made.
#include <QString>
#include <memory>

class CClassLink;
class CDrillFile;
class CLearners;
class CProgramSettings;
class CRecorder;
class CScreenFactory;

class CLearnerRun {
public:
    /// Enters learner nId of pLearners: their folder made current and held, their settings
    /// read into settings. With no learners (a data folder where none can be kept) or nId 0
    /// (nobody chosen yet), the files of the working folder, as before there were learners.
    CLearnerRun(CLearners* pLearners, int nId, CProgramSettings& settings);
    /// Writes what the learner's records still wait for.
    ~CLearnerRun();

    int Id() const { return m_nId; }
    CScreenFactory& Screens() { return *m_pScreens; }
    CRecorder& Recorder() { return *m_pRecorder; }
    /// The learner's link to the class the computer is in (sending nothing without one).
    CClassLink& Class() { return *m_pClass; }
    /// What there is to tell of the learner's folder (missing, unusable); empty when nothing.
    const QString& Problem() const { return m_strProblem; }

private:
    int m_nId;
    QString m_strProblem;
    std::shared_ptr<CClassLink> m_pClass;  ///< also the recorder's, so it outlives it
    std::unique_ptr<CRecorder> m_pRecorder;
    std::unique_ptr<CDrillFile> m_pDrillFile;
    std::unique_ptr<CScreenFactory> m_pScreens;
};

/// Sound, the short run's length and the input-method choice are the learner's: set from
/// their settings, sound and run length else from "nrgs.cfg" as before there were learners.
/// bKeep (two or more learners): what they start with is kept as theirs, so that another
/// learner's change never reaches them.
void UseLearnerSettings(CProgramSettings& settings, bool bKeep);
/// Keeps the sound and short run in use as the learner's own (when a learner is left).
void KeepLearnerSettings(CProgramSettings& settings);
