#include "records/Csv.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "records/Record.h"

namespace {

// A field in double quotes when it holds a separator, a quote or a line break.
QString CsvField(QString text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString PracticeName(int nPractice) {
    return static_cast<Practice>(nPractice) == Practice::kLong ? QString::fromUtf8("장문연습")
                                                               : QString::fromUtf8("단문연습");
}

QString AccuracyPercent(int nJudged, int nErrors) {
    if (nJudged <= 0) return QString();
    const double ratio = std::max(0.0, 1.0 - static_cast<double>(nErrors) / nJudged);
    return QString::number(ratio * 100, 'f', 1);
}

QString Row(const QSqlQuery& q) {
    const int nJudged = q.value(7).toInt(), nErrors = q.value(8).toInt();
    const QStringList fields{
        QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong())
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        PracticeName(q.value(1).toInt()),
        CsvField(q.value(2).toString()),
        CsvField(q.value(3).toString()),
        q.value(4).toString(),
        QString::number(q.value(5).toDouble() / 100, 'f', 2),
        q.value(6).toString(),
        QString::number(nJudged),
        QString::number(nErrors),
        AccuracyPercent(nJudged, nErrors),
        q.value(9).toInt() ? QString::fromUtf8("예") : QString::fromUtf8("아니오"),
    };
    return fields.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

bool RecordsCsv(QSqlDatabase& db, QByteArray& csv) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT at_ms, practice, title, file, strokes, ticks, speed,"
                                   " judged, errors, empty FROM record ORDER BY id"))) {
        return false;
    }
    QString text = QString::fromUtf8(
        "일시,연습,글 제목,파일,입력 수,시간(초),타수(분당),판정한 글자,오타,정확도(%),빈 줄\r\n");
    while (query.next()) text += Row(query);
    csv = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return true;
}
