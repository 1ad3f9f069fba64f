#pragma once
// The signals that ask the program to end (SIGTERM at logout or shutdown, SIGHUP when its
// session or terminal goes), turned into a call from the event loop, where the program can
// close as usual. A signal handler may do almost nothing: it writes the signal's number
// into a socket that the event loop watches.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

class CEndSignals : public QObject {
public:
    /// Catches SIGTERM and SIGHUP while it lives (one at a time). onEnd runs in the event
    /// loop for the first signal; a second one ends the program at once, as if uncaught.
    explicit CEndSignals(std::function<void(int)> onEnd, QObject* pParent = nullptr);
    ~CEndSignals() override;
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

private:
    void OnReadable();

    std::function<void(int)> m_onEnd;
    int m_nReadFd = -1;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};
