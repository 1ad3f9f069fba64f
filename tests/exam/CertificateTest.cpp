// A certificate's check code is worked out from the words it prints: any of them changed
// changes it, and the same words always give the same code.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <set>

#include "exam/Certificate.h"

namespace {

ExamCertificate Korean() {
    ExamCertificate c;
    c.name = QString::fromUtf8("홍길동");
    c.when = QStringLiteral("2026-03-14 12:05");
    c.bKorean = true;
    c.nMinutes = 5;
    c.figures = {352, 331, 96.4, 70, 66};
    c.grade = QString::fromUtf8("4급");
    return c;
}

}  // namespace

TEST(CertificateTest, TheCheckLineIsThePrintedWordsAndTheCodeItsHash) {
    const ExamCertificate c = Korean();
    EXPECT_EQ(c.CheckLine(), QString::fromUtf8("나래글판 타자 검정|홍길동|2026-03-14 12:05|한글|"
                                               "5분|타수 352|정타수 331|정확도 96.4%|4급"));
    // As a teacher works it out: printf '%s' '<line>' | sha256sum, its first eight digits.
    const QByteArray hex =
        QCryptographicHash::hash(c.CheckLine().toUtf8(), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(c.CheckCode(), QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4)).toUpper());
    EXPECT_EQ(c.CheckCode().size(), 9);

    ExamCertificate english = c;
    english.bKorean = false;
    EXPECT_TRUE(english.CheckLine().endsWith(QString::fromUtf8("|WPM 70|순 WPM 66|4급")));
}

TEST(CertificateTest, AnyWordChangedChangesTheCode) {
    std::set<QString> codes{Korean().CheckCode()};
    const std::function<void(ExamCertificate&)> edits[] = {
        [](ExamCertificate& c) { c.name = QString::fromUtf8("홍길순"); },
        [](ExamCertificate& c) { c.when = QStringLiteral("2026-03-15 12:05"); },
        [](ExamCertificate& c) { c.nMinutes = 3; },
        [](ExamCertificate& c) { c.figures.nSpeed = 353; },
        [](ExamCertificate& c) { c.figures.nCorrectSpeed = 431; },
        [](ExamCertificate& c) { c.figures.dAccuracy = 98.4; },
        [](ExamCertificate& c) { c.grade = QString::fromUtf8("1급"); },
    };
    for (const auto& edit : edits) {
        ExamCertificate c = Korean();
        edit(c);
        EXPECT_TRUE(codes.insert(c.CheckCode()).second) << c.CheckLine().toStdString();
    }
}

TEST(CertificateTest, NameIsTrimmedAndKeptShort) {
    EXPECT_EQ(CertificateName(QString::fromUtf8("  홍  길동 \t")), QString::fromUtf8("홍 길동"));
    EXPECT_EQ(CertificateName(QString(30, u'가')).size(), kMaxNameChars);
}
