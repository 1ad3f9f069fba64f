#pragma once
// One learner's line in the teacher's view, as the server summed it for a period.
#include <QDate>
#include <QString>

#include "engine/Figures.h"

struct TeacherRow {
    QString strLearner;
    QString strComputer;     ///< the role the learner's computer logs in as
    double dSeconds = 0;     ///< practice time in the period
    long long nStrokes = 0;  ///< in the period
    long long nTyped = 0;
    long long nErrors = 0;
    int nBest = 0;     ///< best speed of one piece in the period
    int nStages = 0;   ///< stages passed by the period's end
    QString strGrade;  ///< the last typing test's grade, if any
    QString strKeys;   ///< the keys the drill has introduced
    QString strWeak;   ///< the drill's weakest keys, weakest first
    QDate lastDay;     ///< the last day practised; null when never

    /// Strokes a minute over the period's practice time; 0 with no time.
    int Average() const { return int(RatePerMinute(double(nStrokes), dSeconds * 1000)); }
    /// Right characters of those judged, in per cent; negative when none was judged.
    double Accuracy() const { return AccuracyPercent(nTyped, nErrors); }
    bool operator==(const TeacherRow&) const = default;
};
