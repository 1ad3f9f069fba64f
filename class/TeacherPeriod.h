#pragma once
// The teacher's periods: this week (from Monday), this month, and this term (the Korean
// school year's: the first from 1 March, the second from 1 September).
#include <QDate>

enum class TeacherPeriod { kWeek, kMonth, kTerm };
inline constexpr int kTeacherPeriods = 3;

/// The days of a period: from its first day up to, not including, the day after its last.
struct DayRange {
    QDate from, to;
    bool operator==(const DayRange&) const = default;
};

DayRange PeriodRange(TeacherPeriod period, QDate today);
