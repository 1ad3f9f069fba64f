#pragma once
// The certificate's page: one A4 sheet, upright, painted once for every place it goes (the
// PDF, the picture, the printer and the screen's small preview): the seal, the title, the
// learner's name, the test's date, language and length, its figures and grade, that it was
// typed on this program, and its check code.
#include <QRectF>
#include <QString>

#include "exam/Certificate.h"

class QPainter;
class QPrinter;

/// Paints the certificate to fill page (its aspect is A4's).
void PaintCertificate(QPainter& p, const QRectF& page, const ExamCertificate& certificate);

/// Writes it as a one-page A4 PDF with Qt's PDF writer, its text kept as text; false, with
/// a reason in Korean, when the file could not be written.
bool WriteCertificatePdf(const ExamCertificate& certificate, const QString& path, QString* pReason);
/// Writes it as a PNG picture of the page at 150 dots an inch.
bool WriteCertificatePng(const ExamCertificate& certificate, const QString& path, QString* pReason);
/// Prints it on the printer the print dialog set up, fitted to its page.
bool PrintCertificate(const ExamCertificate& certificate, QPrinter& printer);
