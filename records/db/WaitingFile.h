#pragma once
// The waiting file ("records-waiting.txt" beside the records file): records a copy of the
// program could not write at exit, because another copy held the records file past the wait,
// kept for the next start. A journal: one line per record, key sum, finished word, word run,
// game score or test, each with its id, only ever added to (every copy adds under the lock of
// slot kWaitingFileSlot), taken into the records file once (records/WaitingJournal.h).
#include <QString>

#include "records/core/RecordBatch.h"

/// The waiting file beside the records file at strDbPath.
QString WaitingPath(const QString& strDbPath);
/// Where the lines of the waiting file that are no records go, byte for byte.
QString UnreadableWaitingPath(const QString& strWaitingPath);
/// The lock file every copy locks before it changes the waiting file.
QString WaitingLockPath(const QString& strWaitingPath);
/// Its slots: one held while the file is added to or rewritten, one by the copy taking it.
inline constexpr int kWaitingFileSlot = 0;
inline constexpr int kWaitingTakeSlot = 1;

/// Adds a line for each record of the batch at the end of the file, each with its record's
/// id (the key sums get new ones), all or none, flushed to the disk. False, and why in
/// Korean, when it could not be written.
bool AddToWaitingFile(const QString& path, const RecordBatch& batch, QString* pReason = nullptr);
