/*
 * Stores typing tests in the table exam and reads them back as a summary or as CSV. The insert and
 * all the selects share the column list kColumns, and ExamOf takes the values by position, so the
 * list, ExamOf and the values bound in InsertExam have to change together. ReadExamSummary fetches
 * single rows through ReadOne, while ExamsCsv walks the whole table.
 */
#include "records/db/ExamRecords.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include "records/core/RecordId.h"
#include "records/db/Csv.h"
#include "records/db/Query.h"
#include "records/db/RecordsDb.h"

namespace {

// The columns every read takes, in this order.
const char* const kColumns =
    "at_ms, lang, minutes, speed, correct_speed, accuracy, wpm, net_wpm, grade, strokes,"
    " correct_strokes, typed, correct, passages, left_window";

ExamRecord ExamOf(const QSqlQuery& q) {
    ExamRecord r;
    r.nWhenMs = q.value(0).toLongLong();
    r.strLang = q.value(1).toString().toStdString();
    r.nMinutes = q.value(2).toInt();
    r.nSpeed = q.value(3).toInt();
    r.nCorrectSpeed = q.value(4).toInt();
    r.dAccuracy = q.value(5).toDouble();
    r.nWpm = q.value(6).toInt();
    r.nNetWpm = q.value(7).toInt();
    r.grade = q.value(8).toString();
    r.nStrokes = q.value(9).toLongLong();
    r.nCorrectStrokes = q.value(10).toLongLong();
    r.nTyped = q.value(11).toLongLong();
    r.nCorrect = q.value(12).toLongLong();
    r.passages = q.value(13).toString();
    r.bLeft = q.value(14).toInt() != 0;
    return r;
}

// Finding no row is a success that leaves exam as it was, so the caller passes an empty optional
// to tell the two cases apart.
bool ReadOne(QSqlDatabase& db, const QString& sql, const QVariantList& values,
             std::optional<ExamRecord>& exam, QSqlError& error) {
    QSqlQuery query(db);
    if (!RunQuery(query, sql, values, error)) return false;
    if (query.next()) exam = ExamOf(query);
    return ReadToEnd(query, error);
}

// The text in rest follows the table name and carries the WHERE, ORDER BY and LIMIT; values stay
// as question marks in it and are bound by RunQuery.
QString Select(const char* rest) {
    return QStringLiteral("SELECT %1 FROM exam %2")
        .arg(QString::fromUtf8(kColumns), QString::fromUtf8(rest));
}

QString CsvRow(const ExamRecord& r) {
    const bool bEnglish = r.strLang == "en";
    // Both WPM cells are filled for English only and left empty otherwise, so the later columns
    // keep their places. The order is that of the header in ExamsCsv.
    const QStringList fields{
        QDateTime::fromMSecsSinceEpoch(r.nWhenMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        bEnglish ? QStringLiteral("English") : QString::fromUtf8("한글"),
        QString::number(r.nMinutes),
        QString::number(r.nSpeed),
        QString::number(r.nCorrectSpeed),
        QString::number(r.dAccuracy, 'f', 1),
        bEnglish ? QString::number(r.nWpm) : QString(),
        bEnglish ? QString::number(r.nNetWpm) : QString(),
        CsvCell(r.grade),
        QString::number(r.nStrokes),
        QString::number(r.nCorrectStrokes),
        QString::number(r.nTyped),
        QString::number(r.nCorrect),
        CsvCell(r.passages),
        r.bLeft ? QString::fromUtf8("창을 벗어남") : QString::fromUtf8("시간 끝"),
    };
    return fields.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

bool InsertExam(QSqlDatabase& db, const ExamRecord& r, QSqlError& error) {
    QSqlQuery query(db);
    // There are 17 placeholders: the day, the 15 names of kColumns and the uid. The values below
    // must keep that order. A test whose uid is already stored changes nothing and still counts as
    // success.
    return RunQuery(
        query,
        QStringLiteral("INSERT INTO exam (day, %1, uid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                       " ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING")
            .arg(QString::fromUtf8(kColumns)),
        {qint64(LocalDay(r.nWhenMs)), qint64(r.nWhenMs), QString::fromStdString(r.strLang),
         r.nMinutes, r.nSpeed, r.nCorrectSpeed, r.dAccuracy, r.nWpm, r.nNetWpm, r.grade,
         qint64(r.nStrokes), qint64(r.nCorrectStrokes), qint64(r.nTyped), qint64(r.nCorrect),
         r.passages, r.bLeft ? 1 : 0, QString::fromStdString(IdOf(r.strId))},
        error);
}

bool ReadExamSummary(QSqlDatabase& db, ExamSummary& summary, QSqlError& error) {
    summary = ExamSummary();
    // The order of this list puts Korean first. A language without a test that ran its time adds
    // no entry, so the first entry can be the English one; go by strLang, not by position.
    for (const char* lang : {"ko", "en"}) {
        std::optional<ExamRecord> best;
        // Equal correct speeds are decided by accuracy, then by the lower id: of two tests at 300,
        // the one with 98 per cent beats the one with 97.
        if (!ReadOne(db,
                     Select("WHERE lang = ? AND left_window = 0"
                            " ORDER BY correct_speed DESC, accuracy DESC, id LIMIT 1"),
                     {QString::fromLatin1(lang)}, best, error))
            return false;
        if (best) summary.best.push_back(*best);
    }
    // The latest is the one stored last, by id and not by at_ms, and tests broken off by leaving
    // the window count here.
    return ReadOne(db, Select("ORDER BY id DESC LIMIT 1"), {}, summary.last, error);
}

bool ExamsCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error, int64_t* pRows) {
    QSqlQuery query(db);
    if (!RunQuery(query, Select("ORDER BY id"), {}, error)) return false;
    QString text = QString::fromUtf8(
        "일시,언어,시간(분),타수,정타수,정확도(%),WPM,순 WPM,급,입력 수,바르게 친 입력 수,친 "
        "글자,바르게 친 글자,검정 글,끝난 까닭\r\n");
    int64_t nRows = 0;
    for (; query.next(); ++nRows) text += CsvRow(ExamOf(query));
    csv += QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // Set before the final check, so after false the count and csv may stand for only some of the
    // tests.
    if (pRows) *pRows = nRows;
    return ReadToEnd(query, error);
}
