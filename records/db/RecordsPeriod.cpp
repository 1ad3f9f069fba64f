/*
 * Names a period's tab, turns its length into a first and last day, and writes practice ticks as a
 * short time text.
 */
#include "records/db/RecordsPeriod.h"

#include <algorithm>
#include <iterator>

QString PeriodName(int nPeriod) {
    const int nDays = kPeriodDays[std::clamp(nPeriod, 0, kPeriods - 1)];
    return nDays > 0 ? QString::fromUtf8("%1일").arg(nDays) : QString::fromUtf8("전체");
}

DaySpan PeriodSpan(int64_t nToday, int nDays, std::optional<int64_t> firstRecorded) {
    // Today is one of the days: 7 days up to day 100 start at day 94.
    if (nDays > 0) return {nToday - nDays + 1, nToday, false};
    return {std::min(firstRecorded.value_or(nToday), nToday), nToday, true};
}

QString PracticeTime(int64_t nTicks, UiLanguage language) {
    const int64_t nSeconds = std::max<int64_t>(0, nTicks / 100);
    if (nSeconds < 60) return InLanguage(language, "%1초", "%1 s").arg(nSeconds);
    // Seconds are dropped from here on: 3,959 s is 65 whole minutes, written as 1 h 5 min.
    const int64_t nMinutes = nSeconds / 60 % 60, nHours = nSeconds / 3600;
    if (nHours == 0) return InLanguage(language, "%1분", "%1 min").arg(nMinutes);
    if (nMinutes == 0) return InLanguage(language, "%1시간", "%1 h").arg(nHours);
    return InLanguage(language, "%1시간 %2분", "%1 h %2 min").arg(nHours).arg(nMinutes);
}
