#pragma once
// What a test's certificate says, and its check code: the first eight hexadecimal digits of
// the SHA-256 of its check line (the certificate's own words, in the order printed), so a
// teacher can work it out again from the printed page and see that nothing was changed.
#include <QString>

#include "exam/ExamFigures.h"

struct ExamCertificate {
    QString name;  ///< the learner's, as typed
    QString when;  ///< the test's local date and time, "2026-03-14 12:05"
    bool bKorean = true;
    int nMinutes = 0;
    ExamFigures figures;
    QString grade;

    /// "한글" or "English".
    QString Language() const;
    /// Its words joined by "|": "나래글판 타자 검정|홍길동|2026-03-14 12:05|한글|5분|타수 352|
    /// 정타수 331|정확도 96.4%|4급"; an English test adds "WPM 70|순 WPM 66" before the grade.
    QString CheckLine() const;
    /// "3F2A-91C0".
    QString CheckCode() const;
};

/// The name as a certificate prints it: trimmed, inner runs of spaces as one, at most
/// kMaxNameChars characters.
QString CertificateName(const QString& typed);
inline constexpr int kMaxNameChars = 20;
/// A percentage with one decimal: "96.4%".
QString PercentText(double dPercent);
