/*
 * Sums each key's strikes, errors and timings over a span of days and files them by layout and
 * character. The SQL does the adding, so the loop only has to place one finished row for each
 * pair.
 */
#include "records/db/KeySummary.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "records/db/Query.h"

namespace {

// The columns of kKeysSql, in order.
enum KeyColumn { kLayout, kKey, kStrikes, kWrong, kTimedMs, kTimed };
const char* const kKeysSql =
    "SELECT layout, key, SUM(strikes), SUM(wrong), SUM(timed_ms), SUM(timed) FROM key_day"
    " WHERE day BETWEEN ? AND ? GROUP BY layout, key";

}  // namespace

bool LoadKeyFigures(QSqlDatabase& db, const DaySpan& span, KeyFigures& figures, QSqlError& error) {
    figures = KeyFigures();
    QSqlQuery query(db);
    if (!RunQuery(
            query, QString::fromUtf8(kKeysSql),
            {QVariant::fromValue<qint64>(span.nFirstDay), QVariant::fromValue<qint64>(span.nToday)},
            error)) {
        return false;
    }
    while (query.next()) {
        const QString key = query.value(kKey).toString();
        // Keys are filed under a plain char, so a longer text or a character such as ㄱ is skipped,
        // and the read goes on.
        if (key.size() != 1 || key[0].unicode() >= 128) continue;  // not a key we name
        KeyTally& tally = figures.layouts[query.value(kLayout).toString().toStdString()]
                                         [static_cast<char>(key[0].unicode())];
        tally.nStrikes = query.value(kStrikes).toLongLong();
        tally.nWrong = query.value(kWrong).toLongLong();
        tally.nTimedMs = query.value(kTimedMs).toLongLong();
        tally.nTimed = query.value(kTimed).toLongLong();
    }
    // On false, figures still holds the rows read before the error.
    return ReadToEnd(query, error);
}
