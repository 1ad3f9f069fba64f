#pragma once
// A learner is a name: what may be one, and when two names are one learner's.
#include <QString>
#include <QStringList>

/// The longest name, in characters (a Hangul syllable is one).
inline constexpr int kMaxLearnerNameLength = 20;

/// The name as it is kept: composed (NFC), the spaces around it taken off.
QString TidyLearnerName(const QString& typed);

/// Why the tidied name cannot be a learner's, in Korean; empty when it can. `others` are
/// the names of the other learners.
QString LearnerNameProblem(const QString& name, const QStringList& others);

/// Two names that are one learner's: alike in any case and in any Unicode form.
bool SameLearnerName(const QString& a, const QString& b);
