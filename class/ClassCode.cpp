#include "class/ClassCode.h"

#include <QRegularExpression>

#include "class/ClassSetup.h"

namespace {

const char kDigits[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// CRC-16/CCITT of the text's UTF-8, its low 10 bits as two base-32 digits.
QString Check(const QString& body) {
    quint16 crc = 0xFFFF;
    for (const char byte : body.toUtf8()) {
        crc = quint16(crc ^ (quint8(byte) << 8));
        for (int n = 0; n < 8; ++n) crc = quint16(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return QString(QLatin1Char(kDigits[(crc >> 5) & 31])) + QLatin1Char(kDigits[crc & 31]);
}

// The check as typed, in the digits' own spelling.
QString Normalised(QString check) {
    check = check.toUpper();
    check.replace(u'O', u'0').replace(u'I', u'1').replace(u'L', u'1');
    return check;
}

const QRegularExpression& HostPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return pattern;
}

const QRegularExpression& DatabasePattern() {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]{1,63}$"));
    return pattern;
}

bool Fail(QString* pProblem, const char* what) {
    if (pProblem) *pProblem = QString::fromUtf8(what);
    return false;
}

}  // namespace

QString MakeClassCode(const QString& cls, const QString& host, int nPort, const QString& database) {
    if (!IsClassName(cls) || cls.contains(u'@') || !HostPattern().match(host).hasMatch() ||
        nPort < 0 || nPort > 65535 ||
        (!database.isEmpty() && !DatabasePattern().match(database).hasMatch()))
        return {};
    QString body = cls + u'@' + host;
    if (nPort) body += u':' + QString::number(nPort);
    if (!database.isEmpty()) body += u'/' + database;
    return body + u'-' + Check(body);
}

bool ParseClassCode(const QString& code, ClassConfig& config, QString* pProblem) {
    const QString text = code.trimmed();
    const qsizetype nDash = text.lastIndexOf(u'-');
    const qsizetype nAt = text.indexOf(u'@');
    if (nDash < 0 || nAt <= 0 || nDash < nAt)
        return Fail(pProblem, "반 코드는 '반이름@서버-확인글자' 꼴입니다.");
    const QString body = text.left(nDash);
    if (Normalised(text.mid(nDash + 1)) != Check(body))
        return Fail(pProblem, "반 코드가 맞지 않습니다. 한 글자씩 다시 확인해 주십시오.");
    QString server = body.mid(nAt + 1), database = QStringLiteral("nrgs");
    if (const qsizetype nSlash = server.indexOf(u'/'); nSlash >= 0) {
        database = server.mid(nSlash + 1);
        server.truncate(nSlash);
    }
    QString host = server;
    int nPort = 0;
    if (const qsizetype nColon = server.indexOf(u':'); nColon >= 0) {
        bool bNumber = false;
        nPort = server.mid(nColon + 1).toInt(&bNumber);
        if (!bNumber || nPort <= 0 || nPort > 65535)
            return Fail(pProblem, "반 코드의 포트 번호가 잘못되었습니다.");
        host.truncate(nColon);
    }
    config.strClass = body.left(nAt);
    if (!IsClassName(config.strClass) || !HostPattern().match(host).hasMatch() ||
        !DatabasePattern().match(database).hasMatch())
        return Fail(pProblem, "반 코드의 반 이름이나 서버 주소가 잘못되었습니다.");
    config.server = {{"host", host.toUtf8()}, {"dbname", database.toUtf8()}};
    if (nPort) config.server.emplace_back("port", QByteArray::number(nPort));
    return true;
}
