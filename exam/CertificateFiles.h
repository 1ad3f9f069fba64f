#pragma once
// Where a certificate goes when the learner asks: the file dialog that names its PDF (a PNG
// beside it), both files written, or the print dialog and the printer.
#include <QString>
#include <optional>

#include "exam/Certificate.h"

class QWidget;

/// Asks where to save the PDF, offering the home folder and the date and time as its name;
/// none when the learner cancels.
std::optional<QString> AskCertificatePath(QWidget* pParent);
/// Writes the PDF at pdfPath and a PNG beside it; the PNG's path, or none with the reason
/// told.
std::optional<QString> WriteCertificateFiles(const ExamCertificate& certificate,
                                             const QString& pdfPath);
/// Asks for a printer and prints; true once printed; a failure is told.
bool PrintCertificateAsked(QWidget* pParent, const ExamCertificate& certificate);
