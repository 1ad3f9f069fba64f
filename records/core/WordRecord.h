#pragma once
// Word practice as the records keep it: a finished word, a finished run of a set, and a
// word's sums read back over all days.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

/// One finished word.
struct WordRecord {
    int64_t nWhenMs = 0;  ///< wall clock, ms since 1970 (UTC)
    std::string strLang;  ///< "ko" or "en"
    QString word;
    int nStrokes = 0, nTicks = 0, nSpeed = 0, nJudged = 0, nErrors = 0;
    std::string strId{};  ///< NewRecordId(), given when it is queued
};

/// One finished run of a set.
struct WordRunRecord {
    int64_t nWhenMs = 0;
    std::string strSet;  ///< as word practice names the set ("ko/frequent")
    int nSpeed = 0, nAccuracy = 0, nWords = 0;
    std::string strId{};  ///< NewRecordId(), given when it is queued
};

struct WordWrites {
    std::vector<WordRecord> words;
    std::vector<WordRunRecord> runs;
    bool IsEmpty() const { return words.empty() && runs.empty(); }
};

/// A word's sums over the records.
struct WordTally {
    QString word;
    int64_t nCount = 0;  ///< times finished
    int64_t nStrokes = 0;
    int64_t nTicks = 0;   ///< 10 ms units
    int64_t nMissed = 0;  ///< times finished with an error
};
