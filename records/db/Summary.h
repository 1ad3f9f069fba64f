#pragma once
// What the records screen shows for a period: per-day figures of each practice, the
// period's and today's totals, and the best speed per text. Read with a few grouped
// queries, so a file of years of practice opens quickly.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "records/core/Record.h"
#include "records/db/RecordsPeriod.h"

class QSqlDatabase;
class QSqlError;

/// Figures summed over the records of a day (or any span of days).
struct DayFigures {
    int64_t nDay = 0;  ///< Julian day (the first day of a span)
    int nCount = 0;    ///< sentences or lines with something to type
    int64_t nSpeedSum = 0;
    int nBest = 0;
    int64_t nJudged = 0;
    int64_t nErrors = 0;
    int64_t nTicks = 0;  ///< practice time in 10 ms units, lines with nothing to type too

    /// The mean speed; 0 for none.
    int Average() const;
    /// Characters judged right, in per cent; negative when nothing was judged.
    double Accuracy() const;
    void Add(const DayFigures& other);
};

struct TextBest {
    Practice practice = Practice::kShort;
    QString strTitle;
    QString strFile;
    int nBest = 0;
    int nCount = 0;
};

struct RecordsSummary {
    static constexpr size_t kPractices = 3;  ///< index 0 short, 1 long, 2 words
    DaySpan span;
    std::array<std::vector<DayFigures>, kPractices> days;  ///< days with records, oldest first
    std::array<DayFigures, kPractices> period;
    std::array<DayFigures, kPractices> today;
    std::vector<TextBest> best;  ///< fastest first
    /// Key-position practice time, in 10 ms units: the time to strike its timed keys.
    int64_t nKeyTicksPeriod = 0;
    int64_t nKeyTicksToday = 0;
    /// The games' time played, in 10 ms units.
    int64_t nGameTicksPeriod = 0;
    int64_t nGameTicksToday = 0;
    /// The typing tests' time, in 10 ms units: read from a class's server, whose rows count
    /// it in the practice time.
    int64_t nExamTicksPeriod = 0;
    int64_t nExamTicksToday = 0;
};

int PracticeIndex(Practice practice);

/// The first day with any record, sentences, lines or keys; none when nothing is recorded.
/// Returns false, with error, when the file cannot be read.
bool ReadFirstRecordedDay(QSqlDatabase& db, std::optional<int64_t>& first, QSqlError& error);
/// The figures of the days of span. Returns false, with error, when the file cannot be read
/// to the end.
bool LoadSummary(QSqlDatabase& db, const DaySpan& span, RecordsSummary& summary, QSqlError& error);

/// Sums days into spans of nSpanDays days, the first starting at nFirstDay; empty spans are left
/// out.
std::vector<DayFigures> GroupDays(const std::vector<DayFigures>& days, int64_t nFirstDay,
                                  int nSpanDays);
