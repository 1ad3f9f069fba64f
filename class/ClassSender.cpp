/*
 * Moves records from the outbox to the server on a worker thread that loops in Run: wait, read the
 * oldest batch, send it, then remove it. The outbox and the connection belong to that thread
 * alone, while the mutex guards the status and the wake flag shared with callers. Failures go
 * through Failed, which notes the problem and waits out the backoff. A batch that the server
 * refuses over an open connection is sent again record by record.
 */
#include "class/ClassSender.h"

#include "class/ClassUpload.h"
#include "class/Outbox.h"

// The thread starts in the last initializer, and m_thread is declared last, so Run finds the other
// members already built. Keep it last when adding members.
CClassSender::CClassSender(ClassSenderOptions options)
    : m_options(std::move(options)),
      m_backoff(m_options.firstWait, m_options.longestWait),
      m_bWoken(m_options.startAfter.count() == 0),
      m_thread([this] { Run(); }) {}

CClassSender::~CClassSender() { Stop(); }

void CClassSender::Wake() {
    {
        // The flag is set under the lock so that a Wake cannot fall between Pause's check of it
        // and its going to sleep.
        std::lock_guard lock(m_mutex);
        m_bWoken = true;
        m_bIdle = false;
    }
    m_wake.notify_one();
}

void CClassSender::Stop() {
    m_bStop = true;
    m_wake.notify_one();
    // The joinable test lets Stop be called by hand and again by the destructor.
    if (m_thread.joinable()) m_thread.join();
}

CClassSender::Status CClassSender::CurrentStatus() const {
    std::lock_guard lock(m_mutex);
    return m_status;
}

bool CClassSender::Pause(std::chrono::milliseconds wait, bool bWakeable) {
    std::unique_lock lock(m_mutex);
    // The predicate is checked before sleeping too, so a stop or a Wake that came earlier ends the
    // wait at once. A wait that simply runs out returns true as well.
    m_wake.wait_for(lock, wait, [&] { return m_bStop.load() || (bWakeable && m_bWoken); });
    return !m_bStop;
}

void CClassSender::Failed(const QString& problem) {
    {
        std::lock_guard lock(m_mutex);
        m_status.bReached = false;
        m_status.strProblem = problem;
    }
    // Pause takes the same mutex, so the lock above must be released first. A Wake does not
    // shorten this wait: new records must not speed up the tries against a failing server.
    Pause(m_backoff.Next(), false);
}

void CClassSender::Run() {
    if (!Pause(m_options.startAfter, true)) return;
    COutbox outbox(m_options.strOutbox);
    CPgConnection connection(&m_bStop);
    while (!m_bStop) {
        if (!outbox.IsOpen()) return Failed(outbox.Problem());
        {
            std::lock_guard lock(m_mutex);
            // Cleared before the count, not after: a record added once the count is taken sets the
            // flag again, and the idle wait below ends at once instead of lasting its minute.
            m_bWoken = false;
        }
        if (outbox.Count() == 0) {
            m_bIdle = true;
            Pause(std::chrono::minutes(1), true);
            continue;
        }
        if (!connection.IsOpen() &&
            !connection.Connect(m_options.server, m_options.connectTimeout)) {
            Failed(connection.Error());
            continue;
        }
        if (SendBatch(outbox, connection)) m_backoff.Reset();
    }
}

// One batch: all of it, or, when the server refuses the batch for what a record holds, one
// record at a time so that only the refused ones go aside.
bool CClassSender::SendBatch(COutbox& outbox, CPgConnection& connection) {
    const std::vector<ClassRecord> batch = outbox.Oldest(m_options.nBatch);
    const PgResult sent = SendRecords(connection, batch, m_options.sendTimeout);
    // A closed connection means that the fault was not in the records, so they all stay in the
    // outbox for the next try.
    if (!sent.bOk && !connection.IsOpen()) {
        Failed(sent.strError);
        return false;
    }
    if (!sent.bOk) {
        SendOneByOne(outbox, connection, batch);
        return connection.IsOpen();
    }
    // Removal follows the server's answer. If it fails, the records are sent again later under the
    // same ids, which the server's primary key holds to one row each.
    if (!outbox.Remove(batch)) {
        Failed(outbox.Problem());
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_status.nSent += sent.nAffected;
    m_status.bReached = true;
    m_status.strProblem.clear();
    return true;
}

void CClassSender::SendOneByOne(COutbox& outbox, CPgConnection& connection,
                                const std::vector<ClassRecord>& batch) {
    std::vector<ClassRecord> taken;
    long long nNew = 0;
    for (const ClassRecord& record : batch) {
        const PgResult sent = SendRecords(connection, {record}, m_options.sendTimeout);
        // The connection is gone: this record and those after it stay in the outbox, while those
        // already taken are still removed below.
        if (!sent.bOk && !connection.IsOpen()) break;
        if (sent.bOk) {
            taken.push_back(record);
            nNew += sent.nAffected;
        } else if (outbox.SetAside(record, sent.strError)) {
            std::lock_guard lock(m_mutex);
            ++m_status.nSetAside;
        }
    }
    if (!outbox.Remove(taken)) return Failed(outbox.Problem());
    std::lock_guard lock(m_mutex);
    m_status.nSent += nNew;
}
