/*
 * Takes a finished certificate to disk or to paper, asking the user where through modal dialogs.
 * Saving has two steps: AskCertificatePath gives the PDF's path, and WriteCertificateFiles takes
 * it and works out the PNG's name from it. Printing does both in one call.
 */
#include "exam/CertificateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "exam/CertificatePage.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

QString DefaultCertificatePath() {
    const QString when = QDateTime::fromMSecsSinceEpoch(CurrentClock().WallMs())
                             .toString(QStringLiteral("yyyyMMdd-HHmm"));
    return QDir::home().filePath(QString::fromUtf8("타자검정-%1.pdf").arg(when));
}

QString PngBeside(const QString& pdfPath) {
    QString stem = pdfPath;
    // The ending is matched in either case: "a.PDF" gives "a.png", while "a.txt" keeps its ending
    // and gives "a.txt.png".
    if (stem.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) stem.chop(4);
    return stem + QStringLiteral(".png");
}

}  // namespace

std::optional<QString> AskCertificatePath(QWidget* pParent) {
    QFileDialog dlg(pParent, QString::fromUtf8("인증서 저장"), DefaultCertificatePath(),
                    QString::fromUtf8("PDF 파일 (*.pdf)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets .pdf, which PngBeside then swaps for .png.
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    ScaleToShownScreen(dlg);
    if (RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

std::optional<QString> WriteCertificateFiles(const ExamCertificate& certificate,
                                             const QString& pdfPath) {
    const QString pngPath = PngBeside(pdfPath);
    QString reason;
    // The PNG is tried only after the PDF is in place. If the PNG fails, the PDF stays on disk
    // although no path is returned.
    const bool bSaved = WriteCertificatePdf(certificate, pdfPath, &reason) &&
                        WriteCertificatePng(certificate, pngPath, &reason);
    if (bSaved) return pngPath;
    ShowMessageBox(reason);
    return std::nullopt;
}

bool PrintCertificateAsked(QWidget* pParent, const ExamCertificate& certificate) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dlg(&printer, pParent);
    dlg.setWindowTitle(QString::fromUtf8("인증서 인쇄"));
    ScaleToShownScreen(dlg);
    // Cancelling returns false without a message; a failed print returns false after one.
    if (RunModal(dlg) != QDialog::Accepted) return false;
    if (PrintCertificate(certificate, printer)) return true;
    ShowMessageBox(QString::fromUtf8("인증서를 인쇄하지 못했습니다."));
    return false;
}
