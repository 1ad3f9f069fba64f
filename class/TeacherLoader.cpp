#include "class/TeacherLoader.h"

#include <algorithm>

#include "class/TeacherQuery.h"

CTeacherLoader::CTeacherLoader(PgParams server, std::chrono::milliseconds timeout)
    : m_server(std::move(server)), m_timeout(timeout), m_thread([this] { Run(); }) {}

CTeacherLoader::~CTeacherLoader() {
    m_bStop = true;
    m_wake.notify_one();
    m_thread.join();
}

void CTeacherLoader::LoadRows(const QString& cls, const DayRange& range, RowsAnswer answer) {
    Post(kRows,
         [this, cls, range, answer](CPgConnection* pConnection,
                                    QString problem) -> std::function<void()> {
             std::vector<TeacherRow> rows;
             if (pConnection &&
                 !LoadTeacherRows(*pConnection, cls, range, rows, &problem, m_timeout))
                 rows.clear();
             return [answer, rows = std::move(rows), problem] { answer(rows, problem); };
         });
}

void CTeacherLoader::LoadLearner(const LearnerKey& learner, const DaySpan& span,
                                 LearnerAnswer answer) {
    Post(kLearner,
         [this, learner, span, answer](CPgConnection* pConnection,
                                       QString problem) -> std::function<void()> {
             RecordsSummary summary;
             if (pConnection)
                 LoadLearnerSummary(*pConnection, learner, span, summary, &problem, m_timeout);
             return [answer, summary = std::move(summary), problem] { answer(summary, problem); };
         });
}

void CTeacherLoader::Post(Slot slot, Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs[slot] = std::move(job);
    }
    m_wake.notify_one();
}

void CTeacherLoader::Run() {
    CPgConnection connection(&m_bStop);
    const auto anyJob = [this] {
        return std::any_of(m_jobs.begin(), m_jobs.end(), [](const Job& job) { return bool(job); });
    };
    while (true) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_bStop || anyJob(); });
            if (m_bStop) return;
            for (Job& waiting : m_jobs)
                if (waiting) {
                    job = std::exchange(waiting, nullptr);
                    break;
                }
        }
        const bool bOpen = connection.IsOpen() || connection.Connect(m_server, m_timeout);
        std::function<void()> answer =
            bOpen ? job(&connection, QString()) : job(nullptr, connection.Error());
        if (m_bStop) return;
        QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
    }
}
