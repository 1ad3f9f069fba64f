#pragma once
// What the class's tests share: records made to order and a wait for a condition.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>
#include <chrono>
#include <functional>

#include "class/ClassRecord.h"

/// A sentence finished on 16 March 2026 at 9:30 in Seoul, n minutes later.
inline ClassRecord Sentence(const QString& learner, int nSpeed, int nMinutes = 0) {
    ClassRecord r;
    r.strId = NewClassRecordId();
    r.strLearner = learner;
    r.strKind = QStringLiteral("sentence");
    r.at = QDateTime(QDate(2026, 3, 16), QTime(9, 30), QTimeZone(9 * 3600)).addSecs(60 * nMinutes);
    r.dSeconds = 12.5;
    r.nStrokes = nSpeed * 12 / 60;
    r.nTyped = 20;
    r.nErrors = 1;
    r.nSpeed = nSpeed;
    return r;
}

/// A temporary folder in memory where the system has one: the outbox syncs every record.
inline QString ClassTempTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) +
           QStringLiteral("/nrgs-class-XXXXXX");
}

/// Waits until done() holds, up to a limit generous enough for a loaded machine.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QThread::msleep(10);
    }
    return true;
}
