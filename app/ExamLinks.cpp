/*
 * Binds the typing test's callbacks to the shipped passages, the learner's list of recent
 * passages, the clock, the random source and the recorder. The lambdas hold copies of the folder,
 * line width and list, so they outlast this call.
 */
#include "app/ExamLinks.h"

#include <QDir>
#include <QFile>

#include "keyboard/KeyLayout.h"
#include "learners/CurrentLearner.h"
#include "long/LongLayout.h"
#include "platform/Clock.h"
#include "platform/HangulComposer.h"
#include "platform/Random.h"
#include "platform/TypingField.h"
#include "platform/WorkingFolder.h"
#include "records/db/Recorder.h"

ExamLinks ProgramExamLinks(CRecorder* pRecorder) {
    const QString folder = ShippedDataFolder() + QStringLiteral("/exam");
    const size_t nLineBytes = CTypingField::BytesShown(kLongLayout.rcField.width());
    // The path is made absolute here, so a later change of the current directory doesn't move the
    // file.
    const CRecentPassages recent(
        QFile::encodeName(QDir::current().absoluteFilePath(
                              LearnerFile(QString::fromLatin1(CRecentPassages::kFileName))))
            .toStdString());
    ExamLinks links;
    links.passages = [folder] { return ReadPassageIndex(folder); };
    links.lines = [folder, nLineBytes](const PassageEntry& passage) {
        return ReadPassage(folder, passage, nLineBytes);
    };
    // Not kept, the next test may repeat a passage: nothing worse, so it is not told.
    links.recent = [recent] { return recent.Load(); };
    links.had = [recent](const std::string& file) { recent.Add(file); };
    links.random = NextRandom;
    links.wallMs = [] { return CurrentClock().WallMs(); };
    links.strokesOf = StrokesOn(CKeyLayout::Hangul(HangulLayout()));
    // Only the pointer is captured, so the recorder must outlive the links; without one, record
    // stays unset.
    if (pRecorder) links.record = [pRecorder](const ExamRecord& exam) { pRecorder->AddExam(exam); };
    return links;
}
