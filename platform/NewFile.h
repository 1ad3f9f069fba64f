#pragma once
// Files the program makes beside the learner's own, never in place of one.
#include <string>

/// Writes bytes into a file that must not exist yet, flushed to the disk. False, and the
/// reason in Korean, when the name is taken or writing fails; then no file is left.
bool WriteNewFile(const std::string& path, const std::string& bytes, std::string* pReason);

/// Renames a file unless a file of the new name exists. False when it does, or the
/// rename fails.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);
