#pragma once
// The lines of the waiting file: each record of a batch as one line of JSON with its id, and
// a line read back into the record it holds, every field checked.
#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>

#include "records/core/RecordBatch.h"

/// A line for each record of the batch, each with its record's id.
QByteArray WaitingLines(const RecordBatch& batch);

/// One line of the waiting file: a record, with its id, added to into. False when the line
/// is no record: no JSON object, a field missing or of the wrong type, a time before 2000 or
/// from 2100, a count out of its bounds. A line of an earlier version has no id: oldId gives
/// one, the same every time for the same line at the same place.
bool ReadWaitingLine(std::string_view line, RecordBatch& into,
                     const std::function<std::string()>& oldId);
/// The id of a line of an earlier version, from its bytes and how many equal lines come
/// before it.
std::string OldLineId(std::string_view line, int nEarlierEqual);
