#pragma once
// Whole-file reading and atomic replacement, by name relative to the working folder.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

enum class FileStatus { Ok, Missing, Unreadable, TooLarge };

/// What a file of ours or of the learner's may hold at most, unless a reader says less.
inline constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

/// Opens a file with the flags of open(2) only when it is a regular file (a link is
/// followed), without waiting as a FIFO would make it wait for a writer: its descriptor, or
/// -1 with errno telling why (EINVAL for a FIFO, a device or a folder).
int OpenRegularFile(const std::string& path, int nFlags, unsigned nMode = 0644);

/// Reads the whole file into bytes. Only a regular file is read (a link is followed): a
/// FIFO, a device or a folder is Unreadable, without waiting for a writer. A file holding
/// more than nMaxBytes is TooLarge, however large it says it is: no more than that is read.
FileStatus ReadWholeFile(const std::string& path, std::string& bytes,
                         size_t nMaxBytes = kMaxFileBytes);

/// Replaces the file with bytes through a temporary file in the same folder, so a
/// crash or a full disk never leaves it truncated; what is there already must be a regular
/// file (a link is followed). Returns false (and a reason, in Korean) on failure.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* reason = nullptr);
/// The same, with the new content written by write into the temporary file's descriptor
/// (false when it could not): for content too large to hold in memory at once.
bool ReplaceFileBy(const std::string& path, const std::function<bool(int nFd)>& write,
                   std::string* reason = nullptr);

/// Removes the temporary copies that a save of the file killed midway left beside it, once
/// they are older than any save takes (another copy of the program may be saving now).
void RemoveSaveLeftovers(const std::string& path);

/// Why writing the file failed, in Korean, from the system's error number: no space, no
/// permission, a read-only disk, or else one general line naming the file.
std::string WriteFailureReason(int nErrno, const std::string& path);
