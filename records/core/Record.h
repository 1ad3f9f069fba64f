#pragma once
// One finished sentence (short practice) or line (long practice), as it is kept in the
// records; word practice is kept only in sums (records/WordRecords.h) under its own number.
#include <cstdint>
#include <string>

enum class Practice { kShort = 1, kLong = 2, kWord = 3 };

struct PracticeRecord {
    std::string strId{};  ///< NewRecordId(), given when it is queued
    int64_t nWhenMs = 0;  ///< wall-clock time it finished, ms since 1970 (UTC)
    Practice practice = Practice::kShort;
    std::string strTitle;  ///< the text's title from the catalogue, UTF-8
    std::string strFile;   ///< the text's file, UTF-8
    int nStrokes = 0;
    int nTicks = 0;   ///< 10 ms units
    int nSpeed = 0;   ///< strokes per minute
    int nJudged = 0;  ///< characters judged
    int nErrors = 0;
    bool bEmpty = false;  ///< the line had nothing to type
};
