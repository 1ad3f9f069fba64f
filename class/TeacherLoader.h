#pragma once
// Reads the teacher's view's figures on a thread of its own, so the window never waits for
// the server; each answer comes back on the loader's own thread. One connection is kept for
// the reads that follow; a newer read of the same kind replaces one not yet begun.
#include <QObject>
#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "class/LearnerCharts.h"
#include "class/PgConnection.h"
#include "class/TeacherPeriod.h"
#include "class/TeacherRow.h"

class CTeacherLoader : public QObject {
public:
    /// The rows, or a message of why there are none.
    using RowsAnswer = std::function<void(std::vector<TeacherRow> rows, QString problem)>;
    /// A learner's figures, or a message of why there are none.
    using LearnerAnswer = std::function<void(RecordsSummary summary, QString problem)>;

    explicit CTeacherLoader(PgParams server,
                            std::chrono::milliseconds timeout = std::chrono::seconds(15));
    ~CTeacherLoader() override;

    /// The class's rows for range (cls empty: every class the teacher teaches).
    void LoadRows(const QString& cls, const DayRange& range, RowsAnswer answer);
    /// The learner's figures for span.
    void LoadLearner(const LearnerKey& learner, const DaySpan& span, LearnerAnswer answer);

private:
    /// A read on the loader's thread: given the connection (none, and why, when the server
    /// cannot be reached), it returns what the answer does on the loader's own thread.
    using Job =
        std::function<std::function<void()>(CPgConnection* pConnection, const QString& problem)>;
    enum Slot { kRows, kLearner, kSlots };
    void Post(Slot slot, Job job);
    void Run();

    PgParams m_server;
    std::chrono::milliseconds m_timeout;
    std::atomic_bool m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::array<Job, kSlots> m_jobs;
    std::thread m_thread;
};
