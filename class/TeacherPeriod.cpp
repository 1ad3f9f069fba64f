#include "class/TeacherPeriod.h"

DayRange PeriodRange(TeacherPeriod period, QDate today) {
    switch (period) {
        case TeacherPeriod::kWeek: {
            const QDate monday = today.addDays(1 - today.dayOfWeek());
            return {monday, monday.addDays(7)};
        }
        case TeacherPeriod::kMonth: {
            const QDate first(today.year(), today.month(), 1);
            return {first, first.addMonths(1)};
        }
        case TeacherPeriod::kTerm:
            break;
    }
    // January and February belong to the second term of the year before.
    const int nYear = today.month() < 3 ? today.year() - 1 : today.year();
    const bool bFirst = today.month() >= 3 && today.month() < 9;
    return bFirst ? DayRange{QDate(nYear, 3, 1), QDate(nYear, 9, 1)}
                  : DayRange{QDate(nYear, 9, 1), QDate(nYear + 1, 3, 1)};
}
