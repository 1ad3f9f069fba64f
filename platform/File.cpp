#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#include "platform/Fd.h"

namespace {

// Reads to the end, but never more than nMaxBytes + 1 bytes: one more tells a file too large.
FileStatus ReadAll(int nFd, std::string& bytes, size_t nMaxBytes) {
    constexpr size_t kChunk = 64 * 1024;
    std::string data;
    while (data.size() <= nMaxBytes) {
        const size_t nOld = data.size();
        data.resize(nOld + std::min(kChunk - 1, nMaxBytes - nOld) + 1);  // no overflow
        const ssize_t nRead = read(nFd, data.data() + nOld, data.size() - nOld);
        if (nRead < 0 && errno == EINTR) {
            data.resize(nOld);
            continue;
        }
        if (nRead < 0) return FileStatus::Unreadable;
        data.resize(nOld + static_cast<size_t>(nRead));
        if (nRead == 0) {
            bytes = std::move(data);
            return FileStatus::Ok;
        }
    }
    return FileStatus::TooLarge;
}

bool IsRegularOrAbsent(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) != 0 ? errno == ENOENT : S_ISREG(info.st_mode);
}

}  // namespace

int OpenRegularFile(const std::string& path, int nFlags, unsigned nMode) {
    // Opened without waiting: a FIFO would otherwise wait here for a writer for ever.
    const int nFd = open(path.c_str(), nFlags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, nMode);
    if (nFd < 0) return -1;
    struct stat info {};
    if (fstat(nFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(nFd);
        errno = EINVAL;
        return -1;
    }
    // A regular file is read and written as usual, waiting for a slow disk if it must.
    fcntl(nFd, F_SETFL, fcntl(nFd, F_GETFL) & ~O_NONBLOCK);
    return nFd;
}

FileStatus ReadWholeFile(const std::string& path, std::string& bytes, size_t nMaxBytes) {
    const CFd fd(OpenRegularFile(path, O_RDONLY));
    if (!fd.IsOpen()) {
        return errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
    }
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) return FileStatus::Unreadable;
    if (static_cast<uint64_t>(info.st_size) > nMaxBytes) return FileStatus::TooLarge;
    return ReadAll(fd.Get(), bytes, nMaxBytes);
}

std::string WriteFailureReason(int nErrno, const std::string& path) {
    switch (nErrno) {
        case ENOSPC:
        case EDQUOT:
            return "디스크에 남은 공간이 없습니다.";
        case EACCES:
        case EPERM:
            return "파일이나 폴더에 쓸 권한이 없습니다.";
        case EROFS:
            return "읽기 전용 디스크라 쓸 수 없습니다.";
        default:
            return path + " 파일을 쓰는 중에 문제가 생겼습니다.";
    }
}

namespace {

// A temporary copy is named after the file it replaces, with this and six random
// characters, so that one left by a killed save can be told from the learner's files.
constexpr char kSaveMark[] = ".nrgs-save-";
constexpr int kSaveLeftoverAgeSeconds = 60;

// The file a name stands for: a link is followed, so that the file it names is replaced
// and the link stays.
std::string Resolved(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    for (int nDepth = 0; info.isSymLink() && nDepth < 40; ++nDepth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath().toStdString();
}

// Makes a new temporary file beside target, writable by whom the umask allows.
int CreateTemporary(const std::string& target, std::string& temp) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int nTry = 0; nTry < 100; ++nTry) {
        temp = target + kSaveMark;
        for (int n = 0; n < 6; ++n) temp += kChars[QRandomGenerator::global()->bounded(62)];
        const int nFd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (nFd >= 0 || errno != EEXIST) return nFd;
    }
    return -1;
}

bool WriteAll(int nFd, const std::string& bytes) {
    for (size_t nDone = 0; nDone < bytes.size();) {
        const ssize_t nWritten = write(nFd, bytes.data() + nDone, bytes.size() - nDone);
        if (nWritten < 0 && errno == EINTR) continue;
        if (nWritten <= 0) return false;
        nDone += static_cast<size_t>(nWritten);
    }
    return true;
}

// A file replaced keeps who may read and write it; one that may not be written stays.
bool MayReplace(const std::string& target, int nFd) {
    struct stat info {};
    if (stat(target.c_str(), &info) != 0) return errno == ENOENT;
    return access(target.c_str(), W_OK) == 0 && fchmod(nFd, info.st_mode & 07777) == 0;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* reason) {
    return ReplaceFileBy(
        path, [&bytes](int nFd) { return WriteAll(nFd, bytes); }, reason);
}

bool ReplaceFileBy(const std::string& path, const std::function<bool(int nFd)>& write,
                   std::string* reason) {
    // A FIFO or a device in its place is the learner's doing: it is left as it is.
    if (!IsRegularOrAbsent(path)) {
        if (reason) *reason = path + " 파일이 일반 파일이 아니라서 쓰지 않았습니다.";
        return false;
    }
    const std::string target = Resolved(path);
    std::string temp;
    // The system's reason is taken right after the step that failed, before cleaning up.
    int nErrno = 0;
    auto step = [&nErrno](bool bOk) {
        if (!bOk) nErrno = errno;
        return bOk;
    };
    CFd fd(CreateTemporary(target, temp));
    const bool bCreated = fd.Get() >= 0;
    // Written, flushed to the disk and closed before it takes the old file's place: a crash
    // or a full disk leaves the old file whole.
    const bool ok = step(bCreated) && step(MayReplace(target, fd.Get())) && step(write(fd.Get())) &&
                    step(fsync(fd.Get()) == 0) && step(fd.Close()) &&
                    step(rename(temp.c_str(), target.c_str()) == 0);
    if (!ok) {
        if (bCreated) unlink(temp.c_str());
        if (reason) *reason = WriteFailureReason(nErrno, path);
    }
    return ok;
}

void RemoveSaveLeftovers(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    const QString pattern = file.fileName() + QLatin1String(kSaveMark) + QStringLiteral("??????");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kSaveLeftoverAgeSeconds);
    for (const QFileInfo& leftover :
         file.dir().entryInfoList({pattern}, QDir::Files | QDir::Hidden)) {
        if (leftover.lastModified() < before) QFile::remove(leftover.filePath());
    }
}
