#include "platform/File.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

FileStatus ReadWholeFile(const std::string& path, std::string& bytes, size_t nMaxBytes) {
    const QString name = QString::fromStdString(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return QFileInfo::exists(name) ? FileStatus::Unreadable : FileStatus::Missing;
    }
    if (static_cast<uint64_t>(file.size()) > nMaxBytes) return FileStatus::TooLarge;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return FileStatus::Unreadable;
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return FileStatus::Ok;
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

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* reason) {
    QSaveFile file(QString::fromStdString(path));
    // The system's reason is taken right after the step that failed, before cleaning up.
    int nErrno = 0;
    auto step = [&nErrno](bool bOk) {
        if (!bOk) nErrno = errno;
        return bOk;
    };
    errno = 0;
    // QSaveFile can report success for a small write that the disk refused and commit an
    // empty file; flushing first makes the failure visible before the rename.
    const bool ok = step(file.open(QIODevice::WriteOnly)) &&
                    step(file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                         static_cast<qint64>(bytes.size())) &&
                    step(file.flush()) && step(file.commit());
    if (!ok) {
        if (reason) *reason = WriteFailureReason(nErrno, path);
        file.cancelWriting();
    }
    return ok;
}
