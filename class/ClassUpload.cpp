#include "class/ClassUpload.h"

namespace {

constexpr int kColumns = 12;

// Text that may be null goes as an empty value: only a null QString is sent as NULL.
QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

void AddValues(const ClassRecord& r, QStringList& params) {
    params << r.strId << r.strLearner << r.strKind << r.at.toString(Qt::ISODateWithMs)
           << ClassRecordDay(r) << QString::number(r.dSeconds, 'g', 9)
           << QString::number(r.nStrokes) << QString::number(r.nTyped) << QString::number(r.nErrors)
           << QString::number(r.nSpeed) << NotNull(r.strLabel) << NotNull(r.strKeys);
}

}  // namespace

PgResult SendRecords(CPgConnection& connection, const std::vector<ClassRecord>& records,
                     std::chrono::milliseconds timeout) {
    if (records.empty()) return {true, {}, {}, 0};
    QString sql = QStringLiteral(
        "INSERT INTO nrgs.records (id, learner, kind, at, day, seconds, strokes, typed, errors, "
        "speed, label, keys) VALUES ");
    QStringList params;
    for (const ClassRecord& record : records) {
        const qsizetype nFirst = params.size() + 1;
        AddValues(record, params);
        QStringList places;
        for (qsizetype n = 0; n < kColumns; ++n) places << u'$' + QString::number(nFirst + n);
        sql += (nFirst > 1 ? QStringLiteral(",(") : QStringLiteral("(")) + places.join(u',') + u')';
    }
    sql += QStringLiteral(" ON CONFLICT (id) DO NOTHING");
    return connection.Exec(sql, params, timeout);
}
