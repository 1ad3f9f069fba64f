#include "records/KeySummary.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

bool LoadKeyFigures(QSqlDatabase& db, int64_t nFirstDay, int64_t nToday, KeyFigures& figures) {
    figures = KeyFigures();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT layout, key, SUM(strikes), SUM(wrong), SUM(timed_ms), SUM(timed) FROM key_day"
        " WHERE day BETWEEN ? AND ? GROUP BY layout, key"));
    query.addBindValue(QVariant::fromValue<qint64>(nFirstDay));
    query.addBindValue(QVariant::fromValue<qint64>(nToday));
    if (!query.exec()) return false;
    while (query.next()) {
        const QString key = query.value(1).toString();
        if (key.size() != 1 || key[0].unicode() >= 128) continue;  // not a key we name
        KeyTally& tally = figures.layouts[query.value(0).toString().toStdString()]
                                         [static_cast<char>(key[0].unicode())];
        tally.nStrikes = query.value(2).toLongLong();
        tally.nWrong = query.value(3).toLongLong();
        tally.nTimedMs = query.value(4).toLongLong();
        tally.nTimed = query.value(5).toLongLong();
    }
    return true;
}
