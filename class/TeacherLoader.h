#pragma once
// Loads the teacher's rows on a thread of its own, so the window never waits for the
// server; the answer comes back on the loader's own thread. One connection is kept for
// the loads that follow; a newer request replaces one not yet begun.
#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "class/PgConnection.h"
#include "class/TeacherPeriod.h"
#include "class/TeacherRow.h"

class CTeacherLoader : public QObject {
public:
    /// The rows, or a message in Korean of why there are none.
    using Answer = std::function<void(std::vector<TeacherRow> rows, QString problem)>;

    CTeacherLoader(PgParams server, Answer answer,
                   std::chrono::milliseconds timeout = std::chrono::seconds(15));
    ~CTeacherLoader() override;

    void Load(const QString& cls, const DayRange& range);

private:
    struct Request {
        QString strClass;
        DayRange range;
    };
    void Run();

    PgParams m_server;
    Answer m_answer;
    std::chrono::milliseconds m_timeout;
    std::atomic_bool m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Request> m_request;
    std::thread m_thread;
};
