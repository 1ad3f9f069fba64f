#pragma once
// Records that could not be written at exit, because another copy of the program held the
// records file past the wait, kept beside it ("records-waiting.txt") until the next start:
// one line per record, key sum, finished word or word run, game score, test, the file only ever
// added to, each addition written atomically (a new whole file renamed over the old).
#include <QString>
#include <vector>

#include "records/core/ExamRecord.h"
#include "records/core/GameScore.h"
#include "records/core/KeyFigures.h"
#include "records/core/Record.h"
#include "records/db/WordRecords.h"

struct WaitingRecords {
    std::vector<PracticeRecord> records;
    std::vector<KeyDayTally> keys;
    WordWrites words;
    std::vector<GameScore> games;
    std::vector<ExamRecord> exams;
    bool IsEmpty() const {
        return records.empty() && keys.empty() && words.IsEmpty() && games.empty() && exams.empty();
    }
};

/// The waiting file beside the records file at strDbPath.
QString WaitingPath(const QString& strDbPath);
/// Adds the lines of waiting to the file; false when it could not be written.
bool AddToWaitingFile(const QString& path, const WaitingRecords& waiting);
/// What the file holds; a line that cannot be read (cut short by a crash) is left out.
WaitingRecords ReadWaitingFile(const QString& path);
