#pragma once
// A lock that every copy of the program takes on a slot of a shared lock file before it
// changes the files the slot stands for. Two holders of one slot exclude each other, copies
// and threads of one copy alike (the lock belongs to the open file, not to the process),
// and the system drops a lock when its copy dies, however it died.
#include <string>

#include "platform/Fd.h"

class CFileLock {
public:
    /// Opens (and makes, when missing) the lock file; locks nothing yet.
    CFileLock(const std::string& path, int nSlot);
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    /// Takes the slot when it is free; false at once when another holds it.
    bool TryLock();
    /// Takes the slot, waiting up to nWaitMs for another holder to let it go.
    bool Lock(int nWaitMs);

private:
    CFd m_fd;
    int m_nSlot;
};
