#pragma once
// The records screen's periods: the last 7 or 30 days up to today, or everything recorded;
// and the practice time as the screen writes it.
#include <QString>
#include <cstdint>
#include <optional>

#include "engine/UiLanguage.h"

/// The days of each period, in the order of their tabs; 0 is everything recorded.
inline constexpr int kPeriodDays[] = {7, 30, 0};
inline constexpr int kPeriods = 3;
/// A period's tab: "7일", "30일", "전체".
QString PeriodName(int nPeriod);

/// The days a period spans, its first day and today both included.
struct DaySpan {
    int64_t nFirstDay = 0;  ///< Julian days
    int64_t nToday = 0;
    bool bAll = false;  ///< everything recorded
    int64_t Days() const { return nToday - nFirstDay + 1; }
};

/// The period of nDays days up to nToday, or for everything (nDays 0) from the first day
/// recorded (today when nothing is, or when the first is later still).
DaySpan PeriodSpan(int64_t nToday, int nDays, std::optional<int64_t> firstRecorded);

/// Practice time from ticks of 10 ms, as learners read time: "38초", "12분", "1시간 5분"
/// (in English "38 s", "12 min", "1 h 5 min").
QString PracticeTime(int64_t nTicks, UiLanguage language = UiLanguage::kKorean);
