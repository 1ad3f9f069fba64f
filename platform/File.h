#pragma once
// Whole-file reading and atomic replacement, by name relative to the working folder.
#include <cstddef>
#include <cstdint>
#include <string>

enum class FileStatus { Ok, Missing, Unreadable, TooLarge };

/// Reads the whole file into bytes; a file larger than nMaxBytes is not read.
FileStatus ReadWholeFile(const std::string& path, std::string& bytes, size_t nMaxBytes = SIZE_MAX);

/// Replaces the file with bytes through a temporary file in the same folder, so a
/// crash or a full disk never leaves it truncated. Returns false (and a reason, in Korean)
/// on failure.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* reason = nullptr);

/// Why writing the file failed, in Korean, from the system's error number: no space, no
/// permission, a read-only disk, or else one general line naming the file.
std::string WriteFailureReason(int nErrno, const std::string& path);
