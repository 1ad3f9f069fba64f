#pragma once
// One learner's link to their class while they practise: what the records file writes goes
// into the outbox kept in that same file, in the same transaction, and a sender takes it to
// the class's server in the background. With no class, nothing is kept for one.
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "class/ClassConfig.h"
#include "class/ClassRecord.h"
#include "class/ClassSender.h"
#include "records/db/RecordsDb.h"

class COutbox;

class CClassLink : public IBatchFollower {
public:
    /// recordsPath: the learner's records file, which holds the outbox; learner: their name
    /// as the server keeps it (ClassLearnerName).
    CClassLink(QString recordsPath, QString learner);
    /// Stops the sender at once: what is unsent waits for the next start.
    ~CClassLink() override;

    /// Sends to this class from now on (the sender started anew); nullopt stops sending, and
    /// new records are no longer kept for a class. bStarting: the program (or the learner) is
    /// starting, and the sender opens nothing for a few seconds unless records come.
    void Use(const std::optional<ClassConfig>& config, bool bStarting = false);
    const std::optional<ClassConfig>& Config() const { return m_config; }
    const QString& Learner() const { return m_strLearner; }

    /// An event of the learner's (a stage passed, the drill's keys), kept in the outbox once
    /// the caller has returned (never inside a key's handling) and sent soon; its id and
    /// learner are given here. Nothing without a class.
    void AddEvent(ClassRecord record);
    /// What the sender last knew; nullopt without a class.
    std::optional<CClassSender::Status> SenderStatus() const;
    /// Records in the outbox not yet on the server; -1 when the outbox cannot be read.
    int Waiting();

    bool Write(QSqlDatabase& db, const RecordBatch& written, QSqlError* pError) override;
    void Committed() override;

private:
    /// Keeps the events waiting in the outbox; one the file does not take now waits for the
    /// next event or the end of the link.
    void KeepEvents();
    /// The window's thread's outbox, opened again when it could not be.
    bool OpenOutbox();
    ClassSenderOptions SenderOptions(const ClassConfig& config, bool bStarting) const;

    QString m_strRecords;
    QString m_strLearner;
    std::optional<ClassConfig> m_config;
    std::atomic_bool m_bOn{false};
    mutable std::mutex m_mutex;  ///< the sender, woken from whichever thread wrote records
    std::unique_ptr<CClassSender> m_pSender;
    std::unique_ptr<COutbox> m_pOutbox;  ///< the window's thread's, opened when first needed
    std::vector<ClassRecord> m_events;   ///< events to keep once the caller has returned
    QObject m_context;                   ///< ends a pending keep with the link
};

/// The learner's name as the server keeps it: the name given, else the account's login name
/// (one learner alone on the computer), at most 40 characters.
QString ClassLearnerName(const QString& learner);

/// The class the computer is in: the class file found (the user's, else the school's), read;
/// nullopt when there is none or it cannot be read (pProblem says why, in Korean).
std::optional<ClassConfig> LoadClassConfig(QString* pProblem = nullptr);
