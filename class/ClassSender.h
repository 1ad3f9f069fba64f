#pragma once
// Sends the outbox to the class's server on a thread of its own, in batches, so that no
// key, screen or exit ever waits for the network. When the server cannot be reached it
// waits (CBackoff) and tries again; a record leaves the outbox only once the server has it.
// Stopping ends the thread within a moment whatever the server does: what is unsent stays
// in the outbox for the next start.
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "class/Backoff.h"
#include "class/PgConnection.h"

struct ClassSenderOptions {
    PgParams server;    ///< how to reach the server, as libpq takes it
    QString strOutbox;  ///< the outbox's file
    /// Nothing is opened before this time has passed (the program starts as quickly as
    /// without a class), unless a record is added sooner.
    std::chrono::milliseconds startAfter{0};
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(10)};
    std::chrono::milliseconds sendTimeout{std::chrono::seconds(30)};
    std::chrono::milliseconds firstWait{std::chrono::seconds(2)};
    std::chrono::milliseconds longestWait{std::chrono::minutes(5)};
    int nBatch = 200;
};

class CClassSender {
public:
    /// What the sender last knew, for a line in the settings.
    struct Status {
        long long nSent = 0;    ///< records the server took since the start
        int nSetAside = 0;      ///< records the server refused since the start
        bool bReached = false;  ///< the last try reached the server
        QString strProblem;     ///< why the last try failed
    };

    explicit CClassSender(ClassSenderOptions options);
    ~CClassSender();
    CClassSender(const CClassSender&) = delete;
    CClassSender& operator=(const CClassSender&) = delete;

    /// Something was added to the outbox: send it soon (not during a wait after a failure).
    void Wake();
    /// Ends the thread; returns within about a tenth of a second.
    void Stop();
    Status CurrentStatus() const;
    /// True once the outbox was found empty after the last Wake.
    bool IsIdle() const { return m_bIdle.load(); }

private:
    void Run();
    bool SendBatch(class COutbox& outbox, class CPgConnection& connection);
    void SendOneByOne(COutbox& outbox, CPgConnection& connection,
                      const std::vector<struct ClassRecord>& batch);
    void Failed(const QString& problem);
    /// Waits for the time given, or less on a stop (false) or, if bWakeable, a Wake.
    bool Pause(std::chrono::milliseconds wait, bool bWakeable);

    ClassSenderOptions m_options;
    CBackoff m_backoff;
    std::atomic_bool m_bStop{false};
    std::atomic_bool m_bIdle{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bWoken = true;
    Status m_status;
    std::thread m_thread;
};
