#pragma once
// Builds the screens the frame switches to, each with what it takes from around it: the run's
// records, the adaptive drill's store, the program's settings and its sounds; and keeps what a
// screen leaves for the next time it opens. The frame needs no screen's header.
#include <QString>

#include "exam/ExamSession.h"
#include "platform/Messages.h"
#include "records/db/RecordsModel.h"
#include "words/WordChoice.h"

class CProgramSettings;
class CRecorder;
class CScreenView;
class CClassLink;
class IDrillStore;
class QWidget;

class CScreenFactory {
public:
    /// pRecorder: the learner's records (none keeps none); the store and the settings outlive
    /// the factory and every screen it builds; learner: whose they are (empty: nobody's);
    /// pClass: where the stages passed and the drill's keys go for the class (none: nowhere).
    CScreenFactory(CRecorder* pRecorder, IDrillStore& drillStore, const CProgramSettings& settings,
                   QString learner = QString(), CClassLink* pClass = nullptr)
        : m_pRecorder(pRecorder),
          m_drillStore(drillStore),
          m_settings(settings),
          m_strLearner(std::move(learner)),
          m_pClass(pClass) {}

    /// A new practice screen or the records screen, a child of the frame; nullptr for the
    /// start screen, which is built once. A practice screen's constructor has already run its
    /// chooser.
    CScreenView* Create(Screen screen, QWidget* pParent);

private:
    CRecorder* m_pRecorder;
    IDrillStore& m_drillStore;
    const CProgramSettings& m_settings;
    QString m_strLearner;
    CClassLink* m_pClass;
    /// The word set practised last; at first the frequent Korean words.
    WordSetChoice m_lastWordSet{EWordSource::Frequent, true};
    /// The typing test's language and length chosen last; at first a minute in Korean.
    ExamChoice m_lastExam;
    /// The name a certificate starts with: none yet (the learner's own, once the program knows
    /// its learners).
    QString m_strLearnerName;
    RecordsChoices m_recordsChoices;  ///< what the records screen was left showing
};
