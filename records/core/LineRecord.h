#pragma once
// The record of a sentence or line just finished, from the figures its run reported.
#include <string>

#include "records/core/Record.h"

struct FinishedLine;

/// Strokes, ticks, speed, characters judged, errors and emptiness come from line; the title
/// is the catalogue's code page 949 string, the file name the catalogue's UTF-8 one. The time
/// is stamped when it is recorded.
PracticeRecord RecordOfLine(const FinishedLine& line, Practice practice,
                            const std::string& strTitle, const std::string& strFile);
