#pragma once
// Exporting the records to a CSV file chosen by the learner: a few thousand rows at a time
// on the event loop, so the window stays responsive, with a progress dialog that can cancel;
// the per-key figures of key practice into a second file beside it ("<name>-keys.csv");
// then a message that says how it went.
class CRecorder;
class QString;
class QWidget;

/// Asks where to save (the learner's name in the file's name offered), then exports the
/// records of pRecorder there.
void ChooseAndExport(QWidget* pParent, CRecorder* pRecorder, const QString& learner);

enum class ExportResult { kWritten, kPartly, kCancelled, kFailed };
/// Writes every record to path as CSV, nRowsAtATime between two looks at the event loop, and
/// says how it went (nothing when cancelled).
ExportResult ExportRecords(QWidget* pParent, CRecorder* pRecorder, const QString& path,
                           int nRowsAtATime = 5000);
