#include "records/view/RecordsExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <optional>

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "records/db/Csv.h"
#include "records/db/ExamRecords.h"
#include "records/db/Recorder.h"

namespace {

// 나래글판-기록-<learner>-<date>.csv: a family's or a class's files do not meet.
QString DefaultExportPath(const QString& learner) {
    const QString date = QDateTime::fromMSecsSinceEpoch(CurrentClock().WallMs())
                             .toString(QStringLiteral("yyyyMMdd"));
    const QString who = learner.isEmpty() ? QString() : learner + u'-';
    return QDir::home().filePath(QString::fromUtf8("나래글판-기록-%1%2.csv").arg(who, date));
}

// Writes and checks: a full disk shows in flush() and commit(), not always in write().
bool Save(QSaveFile& file, const QByteArray& bytes) { return file.write(bytes) == bytes.size(); }

// The rows of the file, read on the event loop a few at a time; false once reading fails.
DbStatus WriteRows(CRecorder& recorder, CCsvRows& rows, QSaveFile& file, QProgressDialog& dlg,
                   int nRowsAtATime) {
    while (!rows.AtEnd() && !dlg.wasCanceled()) {
        QByteArray csv;
        const DbStatus status = recorder.Read(
            [&](QSqlDatabase&, QSqlError& error) { return rows.Next(nRowsAtATime, csv, error); });
        if (!csv.isEmpty() && !Save(file, csv)) return DbStatus::kOff;
        if (status != DbStatus::kOk) return status;
        dlg.setValue(static_cast<int>(rows.Written() * 1000 / std::max<int64_t>(1, rows.Total())));
        QCoreApplication::processEvents();
    }
    return DbStatus::kOk;
}

// Beside "<name>.csv", "<name>-keys.csv" takes the per-key figures of key practice,
// "<name>-words.csv" the per-word sums of word practice and "<name>-tests.csv" the typing
// tests: rows of other shapes, which a spreadsheet reads best as tables of their own.
QString BesidePath(const QString& path, const char* suffix) {
    QString stem = path;
    if (stem.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) stem.chop(4);
    return stem + QString::fromLatin1(suffix);
}
QString KeysPath(const QString& path) { return BesidePath(path, "-keys.csv"); }
QString WordsPath(const QString& path) { return BesidePath(path, "-words.csv"); }
QString ExamsPath(const QString& path) { return BesidePath(path, "-tests.csv"); }

using SideCsv = bool (*)(QSqlDatabase&, QByteArray&, QSqlError&, int64_t*);

// Writes a table beside the records when it has rows: its file's path, empty when there were
// none to write; nothing when they could not be read or written.
std::optional<QString> ExportBeside(CRecorder& recorder, const QString& sidePath, SideCsv write) {
    QByteArray csv;
    int64_t nRows = 0;
    const DbStatus status = recorder.Read(
        [&](QSqlDatabase& db, QSqlError& error) { return write(db, csv, error, &nRows); });
    if (status != DbStatus::kOk) return std::nullopt;
    if (nRows == 0) return QString();
    QSaveFile file(sidePath);
    if (!file.open(QIODevice::WriteOnly) || !Save(file, csv) || !file.flush() || !file.commit())
        return std::nullopt;
    return file.fileName();
}

// Files of an earlier export are replaced only when the learner says so: one question
// names all of them.
bool MayReplace(const QStringList& paths) {
    QStringList there;
    for (const QString& path : paths) {
        if (QFileInfo::exists(path)) there << QFileInfo(path).fileName();
    }
    return there.isEmpty() ||
           AskYesNo(QString::fromUtf8("이미 있는 파일을 이번에 내보내는 기록으로 바꿉니다:\n%1\n\n"
                                      "바꿀까요?")
                        .arg(there.join(u'\n')));
}

ExportResult Told(ExportResult result, const QString& text) {
    ShowMessageBox(
        text, result == ExportResult::kWritten ? MessageKind::Information : MessageKind::Warning);
    return result;
}

}  // namespace

void ChooseAndExport(QWidget* pParent, CRecorder* pRecorder, const QString& learner) {
    QFileDialog dlg(pParent, QString::fromUtf8("기록 내보내기"), DefaultExportPath(learner),
                    QString::fromUtf8("CSV 파일 (*.csv)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    dlg.setOption(QFileDialog::DontConfirmOverwrite);  // the export asks, for all its files

    ScaleToShownScreen(dlg);
    if (RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    ExportRecords(pParent, pRecorder, dlg.selectedFiles().constFirst());
}

ExportResult ExportRecords(QWidget* pParent, CRecorder* pRecorder, const QString& path,
                           int nRowsAtATime) {
    if (!MayReplace({path, KeysPath(path), WordsPath(path), ExamsPath(path)}))
        return ExportResult::kCancelled;
    CCsvRows rows;
    const auto start = [&](QSqlDatabase& db, QSqlError& error) { return rows.Start(db, error); };
    if (!pRecorder || pRecorder->Read(start) != DbStatus::kOk)
        return Told(ExportResult::kFailed,
                    QString::fromUtf8("기록을 읽을 수 없어 내보내지 못했습니다."));
    QSaveFile file(path);
    QProgressDialog dlg(QString::fromUtf8("기록을 내보내고 있습니다..."), QString::fromUtf8("취소"),
                        0, 1000, pParent);
    dlg.setWindowTitle(QString::fromUtf8("기록 내보내기"));
    dlg.setWindowModality(Qt::WindowModal);
    dlg.setMinimumDuration(300);
    const DbStatus status = file.open(QIODevice::WriteOnly)
                                ? WriteRows(*pRecorder, rows, file, dlg, nRowsAtATime)
                                : DbStatus::kOff;
    if (dlg.wasCanceled()) {
        file.cancelWriting();
        return ExportResult::kCancelled;
    }
    if (status == DbStatus::kOff || !file.flush() || !file.commit()) {
        return Told(ExportResult::kFailed,
                    QString::fromUtf8("기록을 내보내지 못했습니다.\n%1\n(%2)")
                        .arg(path, file.errorString()));
    }
    if (status != DbStatus::kOk) {
        return Told(ExportResult::kPartly,
                    QString::fromUtf8("기록 파일을 끝까지 읽지 못해 기록 %1개 가운데 %2개만 "
                                      "내보냈습니다.\n%3")
                        .arg(rows.Total())
                        .arg(rows.Written())
                        .arg(path));
    }
    // The sums of key and word practice and the tests, each in a file of its own beside the
    // records.
    const struct {
        QString path;
        SideCsv write;
        const char* what;
    } sides[] = {{KeysPath(path), KeyDaysCsv, "자리연습의 키 기록"},
                 {WordsPath(path), WordDaysCsv, "낱말연습의 낱말 기록"},
                 {ExamsPath(path), ExamsCsv, "타자 검정 기록"}};
    QString text = QString::fromUtf8("기록을 내보냈습니다.\n%1").arg(path);
    for (const auto& side : sides) {
        const std::optional<QString> written = ExportBeside(*pRecorder, side.path, side.write);
        if (!written) {
            return Told(ExportResult::kPartly,
                        QString::fromUtf8("기록은 내보냈지만 %1은 내보내지 못했습니다.\n%2")
                            .arg(QString::fromUtf8(side.what), side.path));
        }
        if (!written->isEmpty())
            text += QString::fromUtf8("\n%1: %2").arg(QString::fromUtf8(side.what), *written);
    }
    return Told(ExportResult::kWritten, text);
}
