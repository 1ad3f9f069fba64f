#include "platform/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString WorkingFolderPath(const QString& chosen) {
    if (!chosen.isEmpty()) return chosen;
    if (const QString home = qEnvironmentVariable("NRGS_HOME"); !home.isEmpty()) return home;
    // Follows $XDG_DATA_HOME, and ~/.local/share when it is unset or not absolute.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/nrgs");
}

QString ShippedDataFolder() {
    // NRGS_DATA_FROM_BIN is the installed data folder relative to the installed executable;
    // NRGS_BUILD_TREE_DATA the source tree's, for a program started from its build tree.
    const QString candidates[] = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/" NRGS_DATA_FROM_BIN),
        QStringLiteral(NRGS_BUILD_TREE_DATA),
    };
    for (const QString& dir : candidates) {
        if (QDir(dir).exists()) return QDir::cleanPath(dir);
    }
    return {};
}

namespace {

// Copies the files of `shipped` that `folder` lacks; false names the first that failed.
bool CopyMissing(const QDir& folder, const QString& shipped, QString* pReason) {
    const QDir from(shipped);
    for (const QString& name : from.entryList(QDir::Files)) {
        const QString target = folder.filePath(name);
        if (QFileInfo::exists(target) || QFile::copy(from.filePath(name), target)) continue;
        if (pReason) *pReason = QString::fromUtf8("%1 파일을 복사하지 못했습니다.").arg(target);
        return false;
    }
    return true;
}

}  // namespace

bool EnterWorkingFolder(const QString& folder, const QString& shipped, QString* pReason) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        if (pReason)
            *pReason = QString::fromUtf8("작업 폴더 %1을(를) 만들지 못했습니다.").arg(folder);
        return false;
    }
    // A file that could not be copied is reported, yet the program can work without it.
    QString copyProblem;
    const bool bCopied = shipped.isEmpty() || CopyMissing(dir, shipped, &copyProblem);
    if (!QDir::setCurrent(dir.absolutePath())) {
        if (pReason)
            *pReason = QString::fromUtf8("작업 폴더 %1을(를) 열지 못했습니다.").arg(folder);
        return false;
    }
    if (!bCopied && pReason) *pReason = copyProblem;
    return true;
}
