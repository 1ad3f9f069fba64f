#pragma once
// Word practice in the records: every finished word summed per local day and word and per
// word over all days, counted per day as a practice of its own beside sentences and lines,
// and every finished run with its set, for the set's best run. Only sums are kept, so a year
// of words reads as a few thousand rows.
#include <string>
#include <vector>

#include "records/core/WordRecord.h"

class QSqlDatabase;
class QSqlError;

/// Adds the words to the sums and keeps the runs, inside the caller's transaction.
bool InsertWords(QSqlDatabase& db, const WordWrites& writes, QSqlError* pError);
/// Every word of a language with its sums over all days.
bool LoadWordTallies(QSqlDatabase& db, const std::string& lang, std::vector<WordTally>& tallies,
                     QSqlError& error);
/// The best speed of the set's runs of nMinAccuracy per cent or better; 0 for none.
bool LoadBestWordRun(QSqlDatabase& db, const std::string& set, int nMinAccuracy, int& nBest,
                     QSqlError& error);
