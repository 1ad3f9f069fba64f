/*
 * Creates or renames files without overwriting, leaving the test for a taken name to the kernel,
 * so that no other process can get in between test and action.
 */
#include "platform/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/File.h"

bool WriteNewFile(const std::string& path, const std::string& bytes, std::string* pReason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (pReason) {
            *pReason =
                errno == EEXIST ? path + " 파일이 이미 있습니다." : WriteFailureReason(errno, path);
        }
        return false;
    }
    size_t nDone = 0;
    int nErrno = 0;
    // write may take only part of the bytes, so each round goes on from nDone.
    while (nDone < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + nDone, bytes.size() - nDone);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A result of 0 sets no errno, so it is reported as a full disk.
            nErrno = n < 0 ? errno : ENOSPC;
            break;
        }
        nDone += static_cast<size_t>(n);
    }
    if (nErrno == 0 && ::fsync(fd) != 0) nErrno = errno;
    // The descriptor is closed even after an error, but the first error is the one reported.
    if (::close(fd) != 0 && nErrno == 0) nErrno = errno;
    if (nErrno == 0) return true;
    ::unlink(path.c_str());  // a part of the text is no text
    if (pReason) *pReason = WriteFailureReason(nErrno, path);
    return false;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}
