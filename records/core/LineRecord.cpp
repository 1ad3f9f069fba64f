/*
 * Copies a finished line's figures into a practice record, turning the title from code page 949
 * into UTF-8; strId stays empty and nWhenMs 0 until the record is queued.
 */
#include "records/core/LineRecord.h"

#include "engine/PracticeRun.h"
#include "platform/Codec.h"

PracticeRecord RecordOfLine(const FinishedLine& line, Practice practice,
                            const std::string& strTitle, const std::string& strFile) {
    PracticeRecord r;
    r.practice = practice;
    r.strTitle = FromCp949(strTitle).toStdString();
    r.strFile = strFile;
    r.nStrokes = line.nStrokes;
    r.nTicks = line.nTicks;
    r.nSpeed = line.nSpeed;
    r.nJudged = line.nJudged;
    r.nErrors = line.nErrors;
    r.bEmpty = line.bEmpty;
    return r;
}
