/*
 * Builds the waiting file's path and its companions' from the records file's name, and appends a
 * batch to it as text lines. An append takes the lock, notes the file's size, writes everything
 * and syncs; on failure that size is what the file is cut back to.
 */
#include "records/db/WaitingFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "platform/Fd.h"
#include "platform/File.h"
#include "platform/FileLock.h"
#include "records/db/WaitingLines.h"

namespace {

// Another copy holds the waiting file only while it adds its lines or rewrites the file.
constexpr int kLockWaitMs = 10000;

// Only the last suffix is replaced: "records.db" gives "records-waiting.txt", and from that come
// "records-waiting.lock" and "records-waiting-unreadable.txt".
QString SiblingPath(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + suffix);
}

}  // namespace

QString WaitingPath(const QString& strDbPath) {
    return SiblingPath(strDbPath, QStringLiteral("-waiting.txt"));
}

QString UnreadableWaitingPath(const QString& strWaitingPath) {
    return SiblingPath(strWaitingPath, QStringLiteral("-unreadable.txt"));
}

QString WaitingLockPath(const QString& strWaitingPath) {
    return SiblingPath(strWaitingPath, QStringLiteral(".lock"));
}

bool AddToWaitingFile(const QString& path, const RecordBatch& batch, QString* pReason) {
    QByteArray bytes = WaitingLines(batch);
    const std::string name = path.toStdString();
    CFileLock lock(WaitingLockPath(path).toStdString(), kWaitingFileSlot);
    if (!lock.Lock(kLockWaitMs)) {
        if (pReason)
            *pReason = QString::fromUtf8("다른 나래글판이 기록 대기 파일을 놓지 않습니다.");
        return false;
    }
    // Opened only once the lock is held: a copy taking the file may replace or unlink it under the
    // same lock, and a descriptor opened earlier could append to the file already gone.
    const CFd fd(OpenRegularFile(name, O_RDWR | O_APPEND | O_CREAT));
    struct stat info {};
    int nErrno = 0;
    if (!fd.IsOpen() || fstat(fd.Get(), &info) != 0) nErrno = errno;
    // A line a crash cut short stays a line of its own.
    char last = '\n';
    if (nErrno == 0 && info.st_size > 0 && pread(fd.Get(), &last, 1, info.st_size - 1) != 1)
        nErrno = errno;
    if (last != '\n') bytes.prepend('\n');
    for (qsizetype nDone = 0; nErrno == 0 && nDone < bytes.size();) {
        const ssize_t n =
            write(fd.Get(), bytes.constData() + nDone, static_cast<size_t>(bytes.size() - nDone));
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno; counting it as a full disk ends the loop.
        if (n <= 0) nErrno = n < 0 ? errno : ENOSPC;
        nDone += n > 0 ? n : 0;
    }
    if (nErrno == 0 && fsync(fd.Get()) != 0) nErrno = errno;
    if (nErrno == 0) return true;
    // All or none: a part of the lines is taken back.
    if (fd.IsOpen()) (void)ftruncate(fd.Get(), info.st_size);
    if (pReason) *pReason = QString::fromStdString(WriteFailureReason(nErrno, name));
    return false;
}
