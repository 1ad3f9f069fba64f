#include "records/view/RecordsSession.h"

#include <QDir>
#include <QTimer>

#include "platform/MessageBox.h"
#include "records/db/Recorder.h"

std::unique_ptr<CRecorder> StartRecords() {
    // The file stays where the program started, whatever folder a dialog visits later.
    auto pRecorder = std::make_unique<CRecorder>(
        QDir::current().absoluteFilePath(QStringLiteral("records.db")),
        [](const QString& text) { QTimer::singleShot(0, [text] { ShowMessageBox(text); }); });
    SetRecorder(pRecorder.get());
    return pRecorder;
}
