/*
 * Finds a fixed set of record, drill and settings files in one folder and moves them one by one
 * into another, choosing a numbered name where the plain one is taken. The order of the list is
 * the order of the moves. A separate lookup names, in Korean, the kinds of file a folder holds.
 */
#include "learners/EarlierFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/NewFile.h"

namespace {

// The database's log first: moved before it, it is never left behind by a move cut short.
const char* const kFixedNames[] = {
    "records.db-wal",
    "records.db-shm",
    "records.db",
    "records-waiting.txt",
    "records-waiting-unreadable.txt",
    "keydrill.txt",
    "settings.ini",
    "exam-recent.txt",
};

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// name.ext, then name-2.ext, name-3.ext ... while the folder holds the name.
bool MoveWithoutReplacing(const QString& from, const QString& toFolder, const QString& name) {
    // The number goes before the last extension: records.db becomes records-2.db, then
    // records-3.db.
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString target = name;
    for (int n = 2; n < 1000; ++n) {
        if (RenameWithoutReplacing(Native(from), Native(toFolder + u'/' + target))) return true;
        // Existence is checked only after a failed rename: with the source there and the target
        // name free, the name was not the obstacle, so another one would not help.
        if (QFileInfo::exists(from) && !QFileInfo::exists(toFolder + u'/' + target)) return false;
        target = info.completeBaseName() + u'-' + QString::number(n) + suffix;
    }
    return false;
}

}  // namespace

QStringList EarlierFilesIn(const QString& folder) {
    const QDir dir(folder);
    QStringList names;
    for (const char* name : kFixedNames) {
        if (QFileInfo(dir.filePath(QString::fromLatin1(name))).isFile())
            names << QString::fromLatin1(name);
    }
    // Damaged records set aside, with their logs: records-damaged-<date>-<time>.db(-wal).
    names << dir.entryList({QStringLiteral("records-damaged-*")}, QDir::Files, QDir::Name);
    return names;
}

// Files moved before a stop stay moved, and a later call lists only those still in from. When step
// stops the move, pProblem is left untouched, which tells that case from a failed move.
bool MoveEarlierFiles(const QString& from, const QString& to, const std::function<bool()>& step,
                      QString* pProblem) {
    for (const QString& name : EarlierFilesIn(from)) {
        if (step && !step()) return false;
        if (!MoveWithoutReplacing(QDir(from).filePath(name), to, name)) {
            if (pProblem)
                *pProblem =
                    QString::fromUtf8("%1 파일을 학습자의 폴더로 옮기지 못했습니다.").arg(name);
            return false;
        }
    }
    return true;
}

// An empty list means that none of these four files is there; the folder may still hold others.
QStringList LearnerFileKinds(const QString& folder) {
    static const char* const kKinds[][2] = {
        {"records.db", "연습 기록"},
        {"records-waiting.txt", "아직 기록되지 않은 연습"},
        {"keydrill.txt", "맞춤 연습 상태"},
        {"settings.ini", "설정"},
    };
    QStringList kinds;
    for (const auto& [name, kind] : kKinds) {
        if (QFileInfo::exists(folder + u'/' + QString::fromLatin1(name)))
            kinds << QString::fromUtf8(kind);
    }
    return kinds;
}
