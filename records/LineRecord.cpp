#include "records/LineRecord.h"

#include "engine/CheckStep.h"
#include "engine/Speed.h"
#include "platform/Codec.h"

PracticeRecord RecordOfLine(const CCheckStep& step, Practice practice, const std::string& strTitle,
                            const std::string& strFile, int nErrors, bool bEmpty) {
    PracticeRecord r;
    r.practice = practice;
    r.strTitle = FromCp949(strTitle).toStdString();
    r.strFile = FromCp949(strFile).toStdString();
    r.nStrokes = step.Keys();
    r.nTicks = step.Ticks();
    r.nSpeed = StrokesPerMinute(step.Keys(), step.Ticks());
    r.nJudged = step.State().nCompared;
    r.nErrors = nErrors;
    r.bEmpty = bEmpty;
    return r;
}
