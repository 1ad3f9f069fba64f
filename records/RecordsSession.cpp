#include "records/RecordsSession.h"

#include <QDir>

#include "records/Recorder.h"
#include "records/RecordsNotices.h"

std::unique_ptr<CRecorder> StartRecords() {
    // The file stays where the program started, whatever folder a dialog visits later.
    auto pRecorder = std::make_unique<CRecorder>(
        QDir::current().absoluteFilePath(QStringLiteral("records.db")), TellInWindow);
    ShowWaitingProgress(*pRecorder);
    SetRecorder(pRecorder.get());
    return pRecorder;
}
