#pragma once
// Taking the waiting file into the records file, a chunk of lines at a time: each chunk's
// records are written in one transaction that also takes their ids, so a line read again
// (the program died before the file was rewritten) is never written twice. One copy takes the
// file at a time; it removes only the lines it took, under the file's lock, so lines another
// copy adds meanwhile stay. Lines that are no records go to the side file byte for byte.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IBatchFollower;

struct WaitingTaken {
    size_t nWritten = 0;      ///< records newly written to the records file
    int nSetAside = 0;        ///< lines that are no records, moved to the side file
    bool bWhole = false;      ///< nothing read waits any more (no file counts as taken whole)
    bool bOtherCopy = false;  ///< another copy is taking the file: it is left to that one
    QString strMovedTo;       ///< the records file, found damaged, was moved here
};

struct TakeOptions {
    int64_t nChunkBytes = 1 << 20;  ///< the lines of about this many bytes per transaction
    std::function<bool()> stop;     ///< asked between chunks: true stops there
    std::function<void()> pause;    ///< called between chunks: may wait to let others write
    /// Told after each chunk: bytes of the file taken so far, of all it held at the start.
    std::function<void(int64_t nDone, int64_t nAll)> progress;
    /// Written with each chunk's new records, in the same transaction (the class's outbox).
    std::shared_ptr<IBatchFollower> follower;
};

/// Takes the waiting file into the records file at dbPath through a connection of its own,
/// so any thread may run it. What is not taken (stopped, the records file held too long by
/// another copy or not writable) stays in the waiting file for the next start.
WaitingTaken TakeWaitingFile(const QString& waitingPath, const QString& dbPath,
                             const TakeOptions& options = {});
