#pragma once
// The record of a sentence or line just finished, from the check step's counters.
#include <string>

#include "records/Record.h"

class CCheckStep;

/// Strokes, ticks, speed and characters judged come from step; title and file are the
/// catalogue's code page 949 strings. The time is stamped when it is recorded.
PracticeRecord RecordOfLine(const CCheckStep& step, Practice practice, const std::string& strTitle,
                            const std::string& strFile, int nErrors, bool bEmpty);
