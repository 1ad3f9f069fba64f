#include "class/TeacherLoader.h"

#include "class/TeacherQuery.h"

CTeacherLoader::CTeacherLoader(PgParams server, Answer answer, std::chrono::milliseconds timeout)
    : m_server(std::move(server)),
      m_answer(std::move(answer)),
      m_timeout(timeout),
      m_thread([this] { Run(); }) {}

CTeacherLoader::~CTeacherLoader() {
    m_bStop = true;
    m_wake.notify_one();
    m_thread.join();
}

void CTeacherLoader::Load(const QString& cls, const DayRange& range) {
    {
        std::lock_guard lock(m_mutex);
        m_request = Request{cls, range};
    }
    m_wake.notify_one();
}

void CTeacherLoader::Run() {
    CPgConnection connection(&m_bStop);
    while (true) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || m_request; });
            if (m_bStop) return;
            request = *std::exchange(m_request, std::nullopt);
        }
        std::vector<TeacherRow> rows;
        QString problem;
        if (!connection.IsOpen() && !connection.Connect(m_server, m_timeout)) {
            problem = connection.Error();
        } else if (!LoadTeacherRows(connection, request.strClass, request.range, rows, &problem,
                                    m_timeout)) {
            rows.clear();
        }
        if (m_bStop) return;
        QMetaObject::invokeMethod(
            this, [this, rows = std::move(rows), problem] { m_answer(rows, problem); },
            Qt::QueuedConnection);
    }
}
