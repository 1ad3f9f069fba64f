#pragma once
// The files that were one learner's before there were learners: the records (with SQLite's
// log beside them and any damaged file set aside), the waiting file, the drill's state and
// the program's settings. They move into the first learner's folder at the first start.
#include <QString>
#include <QStringList>
#include <functional>

/// The names of such files in folder, in the order they move: a log before its database,
/// so a database is never seen without the log it needs.
QStringList EarlierFilesIn(const QString& folder);

/// Moves each file into `to`, never over a file there (a name taken gets "-2", "-3" ...).
/// `step` is asked before each move; false stops there, as a killed program would. False
/// when a file could not be moved (its name in `pProblem`) or step stopped.
bool MoveEarlierFiles(const QString& from, const QString& to, const std::function<bool()>& step,
                      QString* pProblem);

/// What a learner's folder holds, as the learner would name it ("연습 기록", "설정" ...).
QStringList LearnerFileKinds(const QString& folder);
