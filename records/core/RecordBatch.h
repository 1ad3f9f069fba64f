#pragma once
// Records written together, in one transaction of the records file or one addition to the
// waiting file.
#include <vector>

#include "records/core/ExamRecord.h"
#include "records/core/GameScore.h"
#include "records/core/KeyFigures.h"
#include "records/core/Record.h"
#include "records/core/WordRecord.h"

struct RecordBatch {
    std::vector<PracticeRecord> records;
    std::vector<KeyDayTally> keys;
    WordWrites words;
    std::vector<GameScore> games;
    std::vector<ExamRecord> exams;

    size_t Size() const {
        return records.size() + keys.size() + words.words.size() + words.runs.size() +
               games.size() + exams.size();
    }
    bool IsEmpty() const { return Size() == 0; }
};
