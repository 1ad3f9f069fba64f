#pragma once
// An open file's descriptor, closed when it goes.
#include <unistd.h>

class CFd {
public:
    explicit CFd(int nFd = -1) : m_nFd(nFd) {}
    ~CFd() {
        if (m_nFd >= 0) close(m_nFd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_nFd; }
    bool IsOpen() const { return m_nFd >= 0; }
    /// Closes it now, reporting a failure to write what was buffered.
    bool Close() {
        const int nFd = m_nFd;
        m_nFd = -1;
        return close(nFd) == 0;
    }

private:
    int m_nFd;
};
