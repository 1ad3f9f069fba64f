#pragma once
// Word practice in the records: every finished word summed per local day and word and per
// word over all days, counted per day as a practice of its own beside sentences and lines,
// and every finished run with its set, for the set's best run. Only sums are kept, so a year
// of words reads as a few thousand rows.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "records/Record.h"
#include "words/WeakWords.h"

class QSqlDatabase;
class QSqlError;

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
    std::string strSet;  ///< as SetKey gives it
    int nSpeed = 0, nAccuracy = 0, nWords = 0;
    std::string strId{};  ///< NewRecordId(), given when it is queued
};

struct WordWrites {
    std::vector<WordRecord> words;
    std::vector<WordRunRecord> runs;
    bool IsEmpty() const { return words.empty() && runs.empty(); }
};

/// Adds the words to the sums and keeps the runs, inside the caller's transaction.
bool InsertWords(QSqlDatabase& db, const WordWrites& writes, QSqlError* pError);
/// Every word of a language with its sums over all days.
bool LoadWordTallies(QSqlDatabase& db, const std::string& lang, std::vector<WordTally>& tallies,
                     QSqlError& error);
/// The best speed of the set's runs of nMinAccuracy per cent or better; 0 for none.
bool LoadBestWordRun(QSqlDatabase& db, const std::string& set, int nMinAccuracy, int& nBest,
                     QSqlError& error);
