#pragma once
// The id each record gets when it is made: 128 random bits as 32 lowercase hexadecimal
// digits. Unique among the records of every learner on every machine, it lets a record be
// taken once wherever it arrives twice: the records file from the waiting file, a school's
// server from many copies.
#include <string>
#include <string_view>

std::string NewRecordId();
/// Whether text is an id as NewRecordId makes them.
bool IsRecordId(std::string_view text);
/// A record's id as it is written: its own, or a new one for a record made without.
inline std::string IdOf(const std::string& id) { return id.empty() ? NewRecordId() : id; }
