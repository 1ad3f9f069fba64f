#include "platform/File.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* reason) {
    QSaveFile file(QString::fromStdString(path));
    // QSaveFile can report success for a small write that the disk refused and commit an
    // empty file; flushing first makes the failure visible before the rename.
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                        static_cast<qint64>(bytes.size()) &&
                    file.flush() && file.commit();
    if (!ok) {
        if (reason) *reason = file.errorString().toStdString();
        file.cancelWriting();
    }
    return ok;
}
