#pragma once
// Sends records to the class's server in one statement; the server keeps each id once.
#include <chrono>
#include <vector>

#include "class/ClassRecord.h"
#include "class/PgConnection.h"

/// Inserts the records (the connection's role is their owner); a record whose id the
/// server has already is left as it is. nAffected says how many were new.
PgResult SendRecords(CPgConnection& connection, const std::vector<ClassRecord>& records,
                     std::chrono::milliseconds timeout);
