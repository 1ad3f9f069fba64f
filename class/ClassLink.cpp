#include "class/ClassLink.h"

#include <QTimer>

#include "class/ClassRecordsOf.h"
#include "class/Outbox.h"

namespace {

// The records file and the SQL driver are not opened while the program starts.
constexpr std::chrono::seconds kStartAfter{3};
// The window's thread waits this long at most for a records file another connection holds;
// an event it cannot keep then waits in the link for the next try.
constexpr int kWindowBusyMs = 100;

}  // namespace

ClassSenderOptions CClassLink::SenderOptions(const ClassConfig& config, bool bStarting) const {
    ClassSenderOptions options;
    options.server = config.server;
    options.strOutbox = m_strRecords;
    if (bStarting) options.startAfter = kStartAfter;
    return options;
}

CClassLink::CClassLink(QString recordsPath, QString learner)
    : m_strRecords(std::move(recordsPath)), m_strLearner(std::move(learner)) {}

CClassLink::~CClassLink() {
    KeepEvents();
    Use(std::nullopt);
}

void CClassLink::Use(const std::optional<ClassConfig>& config, bool bStarting) {
    std::unique_ptr<CClassSender> pOld;
    {
        std::lock_guard lock(m_mutex);
        pOld = std::move(m_pSender);
        m_config = config;
        m_bOn = config.has_value();
        if (config) m_pSender = std::make_unique<CClassSender>(SenderOptions(*config, bStarting));
    }
    if (pOld) pOld->Stop();
}

void CClassLink::AddEvent(ClassRecord record) {
    if (!m_bOn) return;
    record.strId = NewClassRecordId();
    record.strLearner = m_strLearner;
    m_events.push_back(std::move(record));
    QTimer::singleShot(0, &m_context, [this] { KeepEvents(); });
}

void CClassLink::KeepEvents() {
    if (m_events.empty() || !OpenOutbox()) return;
    std::erase_if(m_events, [this](const ClassRecord& record) { return m_pOutbox->Add(record); });
    Committed();
}

bool CClassLink::OpenOutbox() {
    if (!m_pOutbox || !m_pOutbox->IsOpen())
        m_pOutbox = std::make_unique<COutbox>(m_strRecords, kWindowBusyMs);
    return m_pOutbox->IsOpen();
}

std::optional<CClassSender::Status> CClassLink::SenderStatus() const {
    std::lock_guard lock(m_mutex);
    if (!m_pSender) return std::nullopt;
    return m_pSender->CurrentStatus();
}

int CClassLink::Waiting() { return OpenOutbox() ? m_pOutbox->Count() : -1; }

bool CClassLink::Write(QSqlDatabase& db, const RecordBatch& written, QSqlError* pError) {
    return !m_bOn || AddToOutbox(db, ClassRecordsOf(written, m_strLearner), pError);
}

void CClassLink::Committed() {
    std::lock_guard lock(m_mutex);
    if (m_pSender) m_pSender->Wake();
}

QString ClassLearnerName(const QString& learner) {
    QString name = learner.trimmed();
    if (name.isEmpty()) name = qEnvironmentVariable("USER").trimmed();
    if (name.isEmpty()) name = QString::fromUtf8("학습자");
    return name.left(40);
}

std::optional<ClassConfig> LoadClassConfig(QString* pProblem) {
    const QString path = FindClassConfig();
    ClassConfig config;
    if (path.isEmpty() || !ReadClassConfig(path, config, pProblem)) return std::nullopt;
    return config;
}
