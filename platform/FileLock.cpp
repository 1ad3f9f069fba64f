/*
 * Opens the lock file once and locks a single byte of it, at the offset the slot number gives, so
 * holders of different slots never block each other.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

namespace {

// A FIFO or a device in the lock file's place is opened without waiting, and never locked.
int OpenLockFile(const std::string& path) {
    const int nFd = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    struct stat info {};
    if (nFd >= 0 && (fstat(nFd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(nFd);
        return -1;
    }
    return nFd;
}

}  // namespace

CFileLock::CFileLock(const std::string& path, int nSlot)
    : m_fd(OpenLockFile(path)), m_nSlot(nSlot) {}

bool CFileLock::TryLock() {
    if (!m_fd.IsOpen()) return false;
    // Zeroed first because F_OFD_SETLK demands an l_pid of 0.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = m_nSlot;
    lock.l_len = 1;
    return fcntl(m_fd.Get(), F_OFD_SETLK, &lock) == 0;
}

bool CFileLock::Lock(int nWaitMs) {
    constexpr int kPollMs = 5;
    // Tries before it sleeps, so a wait of 0 still asks once; with nWaitMs 12 it tries at 0, 5, 10
    // and 15.
    for (int nWaited = 0;; nWaited += kPollMs) {
        if (TryLock()) return true;
        if (!m_fd.IsOpen() || nWaited >= nWaitMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
}
