#pragma once
// What of the learner's records goes to the class's server: each finished piece of practice
// as one class record under the id it has in the records file, so that a record kept twice
// (the waiting file taken in again) is one record on the server.
#include <QString>
#include <vector>

#include "class/ClassRecord.h"

struct RecordBatch;

/// The class records of a batch written to the records file, for the learner named: sentences
/// and lines with something to type, words, games and tests one each; the key sums of the
/// batch as one record of key practice. A word run is left out: its words are sent already.
std::vector<ClassRecord> ClassRecordsOf(const RecordBatch& batch, const QString& learner);

/// A record's id (32 hexadecimal digits) as the server writes a UUID.
QString ClassIdOf(const std::string& recordId);
