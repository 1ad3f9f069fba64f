#include "class/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks at the stop flag.
constexpr int kStepMs = 50;

QString Trimmed(const char* message) { return QString::fromUtf8(message).trimmed(); }

// The server's notices ("already exists, skipping") are for a person at psql, not for us.
void IgnoreNotice(void*, const char*) {}

}  // namespace

bool ParseConnInfo(const QString& conninfo, PgParams& params, QString* pProblem) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        if (pProblem)
            *pProblem = QString::fromUtf8("서버 연결 정보를 읽을 수 없습니다: ") + Trimmed(error);
        PQfreemem(error);
        return false;
    }
    params.clear();
    bool bPassword = false;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        if (!qstrcmp(o->keyword, "password")) bPassword = true;
        params.emplace_back(o->keyword, o->val);
    }
    PQconninfoFree(options);
    if (bPassword && pProblem)
        *pProblem = QString::fromUtf8(
            "서버 연결 정보에 비밀번호가 있습니다. 비밀번호는 pgpass 파일에 두십시오.");
    return !bPassword;
}

void CPgConnection::Finish::operator()(pg_conn* pConn) const { PQfinish(pConn); }

CPgConnection::CPgConnection(const std::atomic_bool* pStop) : m_pStop(pStop) {}

CPgConnection::~CPgConnection() = default;

bool CPgConnection::IsOpen() const { return m_pConn && PQstatus(m_pConn.get()) == CONNECTION_OK; }

void CPgConnection::Close() { m_pConn.reset(); }

bool CPgConnection::Connect(const PgParams& params, Millis timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::vector<const char*> keys, values;
    for (const auto& [key, value] : params) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_pConn.reset(PQconnectStartParams(keys.data(), values.data(), 0));
    if (!m_pConn) return Fail(QStringLiteral("out of memory")).bOk;
    PostgresPollingStatusType poll = PGRES_POLLING_WRITING;
    while (PQstatus(m_pConn.get()) != CONNECTION_BAD) {
        if (poll == PGRES_POLLING_OK) {
            PQsetnonblocking(m_pConn.get(), 1);
            PQsetNoticeProcessor(m_pConn.get(), IgnoreNotice, nullptr);
            m_strError.clear();
            return true;
        }
        if (poll == PGRES_POLLING_FAILED) break;
        if (!WaitFor(poll == PGRES_POLLING_READING ? Wait::kRead : Wait::kWrite, deadline))
            return false;
        poll = PQconnectPoll(m_pConn.get());
    }
    return Fail(Trimmed(PQerrorMessage(m_pConn.get()))).bOk;
}

// Waits until the socket is ready, the deadline passes (false) or the stop flag is set (false).
bool CPgConnection::WaitFor(Wait wait, Clock::time_point deadline) {
    pollfd fd{PQsocket(m_pConn.get()), short(wait == Wait::kRead ? POLLIN : POLLOUT), 0};
    while (true) {
        if (m_pStop && m_pStop->load()) return Fail(QStringLiteral("stopped")).bOk;
        const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
        if (left <= 0) return Fail(QString::fromUtf8("서버가 응답하지 않습니다.")).bOk;
        const int n = ::poll(&fd, 1, int(std::min<long long>(left, kStepMs)));
        if (n != 0) return true;  // ready, or an error libpq will read and report
    }
}

PgResult CPgConnection::Fail(const QString& error) {
    m_strError = error;
    m_pConn.reset();
    return {false, error, {}, 0};
}

PgResult CPgConnection::Exec(const QString& sql, const QStringList& params, Millis timeout) {
    if (!IsOpen()) return Fail(QString::fromUtf8("서버에 연결되어 있지 않습니다."));
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(params.size()));
    std::vector<const char*> values;
    for (const QString& param : params) {
        bytes.push_back(param.toUtf8());
        values.push_back(param.isNull() ? nullptr : bytes.back().constData());
    }
    if (!PQsendQueryParams(m_pConn.get(), sql.toUtf8().constData(), int(values.size()), nullptr,
                           values.data(), nullptr, nullptr, 0))
        return Fail(Trimmed(PQerrorMessage(m_pConn.get())));
    return Collect(Clock::now() + timeout);
}

PgResult CPgConnection::ExecScript(const QString& sql, Millis timeout) {
    if (!IsOpen()) return Fail(QString::fromUtf8("서버에 연결되어 있지 않습니다."));
    if (!PQsendQuery(m_pConn.get(), sql.toUtf8().constData()))
        return Fail(Trimmed(PQerrorMessage(m_pConn.get())));
    return Collect(Clock::now() + timeout);
}

// Sends what waits to be sent, then reads every result; the first error is the answer.
PgResult CPgConnection::Collect(Clock::time_point deadline) {
    pg_conn* pConn = m_pConn.get();
    for (int nFlush; (nFlush = PQflush(pConn)) != 0;) {
        if (nFlush < 0) return Fail(Trimmed(PQerrorMessage(pConn)));
        if (!WaitFor(Wait::kWrite, deadline)) return {false, m_strError, {}, 0};
    }
    PgResult answer{true, {}, {}, 0};
    while (true) {
        while (PQisBusy(pConn)) {
            if (!WaitFor(Wait::kRead, deadline)) return {false, m_strError, {}, 0};
            if (!PQconsumeInput(pConn)) return Fail(Trimmed(PQerrorMessage(pConn)));
        }
        PGresult* pResult = PQgetResult(pConn);
        if (!pResult) break;
        const ExecStatusType status = PQresultStatus(pResult);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && answer.bOk) {
            answer = {false, Trimmed(PQresultErrorMessage(pResult)), {}, 0};
        } else if (answer.bOk) {
            answer.nAffected += QByteArray(PQcmdTuples(pResult)).toLongLong();
            const int nColumns = PQnfields(pResult);
            for (int r = 0; r < PQntuples(pResult); ++r) {
                QStringList row;
                for (int c = 0; c < nColumns; ++c)
                    row << (PQgetisnull(pResult, r, c)
                                ? QString()
                                : QString::fromUtf8(PQgetvalue(pResult, r, c)));
                answer.rows.push_back(std::move(row));
            }
        }
        PQclear(pResult);
    }
    if (PQstatus(pConn) == CONNECTION_BAD) return Fail(Trimmed(PQerrorMessage(pConn)));
    m_strError = answer.strError;
    return answer;
}
