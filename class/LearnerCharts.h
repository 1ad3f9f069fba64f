#pragma once
// One learner's records on the school's server, summed as the records screen sums a
// learner's own file, so that the teacher sees that learner's charts and totals drawn by the
// records screen's own painting. The server's row-level security decides whose rows the
// connection may read.
#include <chrono>

#include "class/PgConnection.h"
#include "class/TeacherPeriod.h"
#include "records/db/Summary.h"

/// Whose charts: the computer's role and the learner's name on it.
struct LearnerKey {
    QString strComputer;
    QString strLearner;
    bool operator==(const LearnerKey&) const = default;
};

/// The days of range up to today (the charts end on today, or on the range's last day when
/// it is over).
DaySpan ChartSpan(const DayRange& range, QDate today);

/// The learner's figures for span: sentences, lines and words a day, key practice and game
/// time. False with the server's message.
bool LoadLearnerSummary(CPgConnection& connection, const LearnerKey& learner, const DaySpan& span,
                        RecordsSummary& summary, QString* pProblem,
                        std::chrono::milliseconds timeout = std::chrono::seconds(30));
