#pragma once
// The learner this copy of the program practises as, in one place: their name (for what
// names its records by learner) and their folder, where their own files live.
#include <QString>

/// The learner's name; empty before one is chosen (tests, tools).
const QString& CurrentLearnerName();
/// The learner's folder, absolute; empty before one is chosen.
const QString& CurrentLearnerFolder();
/// A file of the learner's own (records, drill, settings) by its bare name: in their folder,
/// or in the working folder before a learner is chosen.
QString LearnerFile(const QString& name);
/// Makes the learner current; their files are read from folder from now on.
void SetCurrentLearner(const QString& name, const QString& folder);
