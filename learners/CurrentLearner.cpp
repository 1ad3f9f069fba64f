/*
 * Keeps the current learner's name and folder, both empty until SetCurrentLearner sets them
 * together.
 */
#include "learners/CurrentLearner.h"

namespace {

QString g_strName;
QString g_strFolder;

}  // namespace

// The reference shows a later learner's name too; copy it to keep this one.
const QString& CurrentLearnerName() { return g_strName; }

const QString& CurrentLearnerFolder() { return g_strFolder; }

QString LearnerFile(const QString& name) {
    return g_strFolder.isEmpty() ? name : g_strFolder + u'/' + name;
}

void SetCurrentLearner(const QString& name, const QString& folder) {
    g_strName = name;
    g_strFolder = folder;
}
