/*
 * Composes the words a certificate carries and derives its check code from them. CheckCode hashes
 * what CheckLine returns, so a change to a word, the order or the separator there changes the code
 * of the same result.
 */
#include "exam/Certificate.h"

#include <QCryptographicHash>
#include <QStringList>

QString ExamCertificate::Language() const {
    return bKorean ? QString::fromUtf8("한글") : QStringLiteral("English");
}

QString ExamCertificate::CheckLine() const {
    QStringList words{QString::fromUtf8("나래글판 타자 검정"),
                      name,
                      when,
                      Language(),
                      QString::fromUtf8("%1분").arg(nMinutes),
                      QString::fromUtf8("타수 %1").arg(figures.nSpeed),
                      QString::fromUtf8("정타수 %1").arg(figures.nCorrectSpeed),
                      QString::fromUtf8("정확도 ") + PercentText(figures.dAccuracy)};
    // A Korean test's line goes from accuracy straight to the grade.
    if (!bKorean) {
        words << QStringLiteral("WPM %1").arg(figures.nWpm)
              << QString::fromUtf8("순 WPM %1").arg(figures.nNetWpm);
    }
    words << grade;
    return words.join(u'|');
}

QString ExamCertificate::CheckCode() const {
    const QByteArray hex =
        QCryptographicHash::hash(CheckLine().toUtf8(), QCryptographicHash::Sha256).toHex();
    // Four bytes of the hash give eight digits: a hash starting 3f2a91c0 becomes "3F2A-91C0".
    const QString code = QString::fromLatin1(hex.left(8)).toUpper();
    return code.left(4) + u'-' + code.mid(4);
}

// Spaces are tidied before the cut, so surplus ones do not use up the 20 characters.
QString CertificateName(const QString& typed) { return typed.simplified().left(kMaxNameChars); }

QString PercentText(double dPercent) { return QString::number(dPercent, 'f', 1) + u'%'; }
