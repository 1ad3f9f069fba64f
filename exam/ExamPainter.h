#pragma once
// Draws what the typing test session holds onto its screen picture: the chooser, the
// passage's rows, the result with its grade, the certificate with the name's field, the
// clock and figures, and the line beside the screen's title.
#include <QString>

#include "exam/ExamSession.h"

class QPainter;

void DrawExamHeader(QPainter& dc, const CExamSession& session);
void DrawExamChooser(QPainter& dc, const CExamSession& session);
void DrawExamRows(QPainter& dc, const CExamSession& session);
void DrawExamResult(QPainter& dc, const CExamSession& session);
/// saved: what the last save or print did, shown under the buttons.
void DrawExamCertificate(QPainter& dc, const CExamSession& session, const QString& saved);
void DrawExamFigures(QPainter& dc, const CExamSession& session);
