#include "platform/EndSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr std::array<int, 2> kEndSignals = {SIGTERM, SIGHUP};

// The end the handler writes to; -1 when no one listens.
volatile sig_atomic_t g_nWriteFd = -1;

extern "C" void OnEndSignal(int nSignal) {
    const int nSavedErrno = errno;
    const auto byte = static_cast<unsigned char>(nSignal);
    // The socket never blocks: a full buffer means a signal is waiting to be read already.
    [[maybe_unused]] const ssize_t nWritten = write(g_nWriteFd, &byte, 1);
    errno = nSavedErrno;
}

void SetHandlers(void (*pHandler)(int)) {
    struct sigaction action {};
    action.sa_handler = pHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kEndSignals) sigaction(nSignal, &action, nullptr);
}

}  // namespace

CEndSignals::CEndSignals(std::function<void(int)> onEnd, QObject* pParent)
    : QObject(pParent), m_onEnd(std::move(onEnd)) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) {
        qWarning("SIGTERM and SIGHUP cannot be caught: %s", strerror(errno));
        return;
    }
    m_nReadFd = fds[0];
    g_nWriteFd = fds[1];
    m_pNotifier = std::make_unique<QSocketNotifier>(m_nReadFd, QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &CEndSignals::OnReadable);
    SetHandlers(OnEndSignal);
}

CEndSignals::~CEndSignals() {
    if (m_nReadFd < 0) return;
    SetHandlers(SIG_DFL);
    m_pNotifier.reset();
    const int nWriteFd = g_nWriteFd;
    g_nWriteFd = -1;
    close(nWriteFd);
    close(m_nReadFd);
}

void CEndSignals::OnReadable() {
    unsigned char byte = 0;
    if (read(m_nReadFd, &byte, 1) != 1) return;
    // The program is ending now; asked again, it ends at once.
    SetHandlers(SIG_DFL);
    m_pNotifier->setEnabled(false);
    m_onEnd(byte);
}
