/*
 * Turns the tables of the records file into CSV text, with one row function for each table.
 * Practice records go through CCsvRows: Start counts them and opens the query, then Next is called
 * until AtEnd, appending to the caller's buffer each time; RecordsCsv runs that loop in one go.
 * The key and word sums share SumsCsv, which reads a whole table in one call. Both ways finish
 * with ReadToEnd, whose result tells a complete read from one an error broke off.
 */
#include "records/db/Csv.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>

#include "engine/Figures.h"
#include "keyboard/KeyLayout.h"
#include "records/core/KeyFigures.h"
#include "records/core/Record.h"
#include "records/db/Query.h"

namespace {

// The columns of kRowsSql, in order.
enum Column { kAt, kPractice, kTitle, kFile, kStrokes, kTicks, kSpeed, kJudged, kErrors, kEmpty };
const char* const kRowsSql =
    "SELECT at_ms, practice, title, file, strokes, ticks, speed, judged, errors, empty"
    " FROM record ORDER BY id";
// The titles stand in the order of the fields in Row, so a column added to one must be added to
// the other at the same place.
const char* const kHeader =
    "일시,연습,글 제목,파일,입력 수,시간(초),타수(분당),판정한 글자,오타,정확도(%),빈 줄\r\n";

// Any number other than kLong's 2 gets the name of short practice.
QString PracticeName(int nPractice) {
    return static_cast<Practice>(nPractice) == Practice::kLong ? QString::fromUtf8("장문연습")
                                                               : QString::fromUtf8("단문연습");
}

// A percentage with one decimal; empty when there is none.
QString PercentCell(double dPercent) {
    return dPercent < 0 ? QString() : QString::number(dPercent, 'f', 1);
}

QString Row(const QSqlQuery& q) {
    const int nJudged = q.value(kJudged).toInt(), nErrors = q.value(kErrors).toInt();
    // Title and file are free text and go through CsvCell; the other cells are numbers, dates or
    // fixed words without a separator. Ticks are 10 ms each, so 1234 of them are written as 12.34
    // seconds. The time of day is the local one of the machine that exports.
    const QStringList fields{
        QDateTime::fromMSecsSinceEpoch(q.value(kAt).toLongLong())
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        PracticeName(q.value(kPractice).toInt()),
        CsvCell(q.value(kTitle).toString()),
        CsvCell(q.value(kFile).toString()),
        QString::number(q.value(kStrokes).toLongLong()),
        QString::number(q.value(kTicks).toDouble() / 100, 'f', 2),
        QString::number(q.value(kSpeed).toLongLong()),
        QString::number(nJudged),
        QString::number(nErrors),
        PercentCell(AccuracyPercent(nJudged, nErrors)),
        q.value(kEmpty).toInt() ? QString::fromUtf8("예") : QString::fromUtf8("아니오"),
    };
    return fields.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

// The text a,b only gets quotes around it, while =1+1 gets an apostrophe in front and quotes as
// well, since a formula start skips the early return. Text that needs neither comes back
// unchanged.
QString CsvCell(const QString& text) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t");
    // The test for empty text comes first because front() needs at least one character.
    const bool bFormula = !text.isEmpty() && kFormulaStarts.contains(text.front());
    QString cell = bFormula ? u'\'' + text : text;
    if (!bFormula && !cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') &&
        !cell.contains(u'\r')) {
        return cell;
    }
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled too.
    cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

// May be called again for a new export: the query, the count and both flags are all set anew. The
// total is counted by a query of its own before the rows are read, so it serves to show progress
// and does not decide where reading ends.
bool CCsvRows::Start(QSqlDatabase& db, QSqlError& error) {
    QSqlQuery count(db);
    if (!RunQuery(count, QStringLiteral("SELECT COUNT(*) FROM record"), {}, error)) return false;
    m_nTotal = count.next() ? count.value(0).toLongLong() : 0;
    if (!ReadToEnd(count, error)) return false;
    m_query = QSqlQuery(db);
    m_nWritten = 0;
    m_bHeader = m_bAtEnd = false;
    return RunQuery(m_query, QString::fromUtf8(kRowsSql), {}, error);
}

// The first call writes the byte order mark and header even when there are no records. On false,
// csv already holds the rows read before the error.
bool CCsvRows::Next(int nRows, QByteArray& csv, QSqlError& error) {
    if (!m_bHeader) {
        csv += QByteArray("\xEF\xBB\xBF") + kHeader;
        m_bHeader = true;
    }
    QString text;
    for (int n = 0; n < nRows && !m_bAtEnd; ++n) {
        // The end shows only when a read finds no further row. With exactly 1000 records, a call
        // for 1000 rows leaves AtEnd false, and the next call adds nothing and sets it.
        m_bAtEnd = !m_query.next();
        if (m_bAtEnd) break;
        text += Row(m_query);
        ++m_nWritten;
    }
    csv += text.toUtf8();
    if (!m_bAtEnd || ReadToEnd(m_query, error)) return true;
    m_query.finish();  // the file may be moved aside: nothing may hold it open
    return false;
}

namespace {

// The columns of kKeyRowsSql, in order.
enum KeyColumn { kKeyDay, kKeyLayout, kKeyKey, kKeyStrikes, kKeyWrong, kKeyTimedMs, kKeyTimed };
const char* const kKeyRowsSql =
    "SELECT day, layout, key, strikes, wrong, timed_ms, timed FROM key_day"
    " ORDER BY day, layout, key";
const char* const kKeyHeader =
    "날짜,자판,키,글자,누른 수,틀린 수,정확도(%),평균 시간(ms),분당 키\r\n";

QString KeyRow(const QSqlQuery& q) {
    const std::string layout = q.value(kKeyLayout).toString().toStdString();
    const QString key = q.value(kKeyKey).toString();
    // Filled from the row so that accuracy and speed come from the same KeyTally methods as
    // elsewhere.
    KeyTally tally;
    tally.nStrikes = q.value(kKeyStrikes).toLongLong();
    tally.nWrong = q.value(kKeyWrong).toLongLong();
    tally.nTimedMs = q.value(kKeyTimedMs).toLongLong();
    tally.nTimed = q.value(kKeyTimed).toLongLong();
    // The legend is looked up only for a single ASCII character in a layout CKeyLayout knows; for
    // other rows that cell stays empty and the sums are still written.
    const bool bNamed = key.size() == 1 && key[0].unicode() < 128 && CKeyLayout::Knows(layout);
    // The mean time is a whole-number division: 1000 ms over 3 timed strikes gives 333. Without a
    // timed strike, the mean and the speed are left empty, which also avoids dividing by zero.
    const QStringList fields{
        QDate::fromJulianDay(q.value(kKeyDay).toLongLong()).toString(Qt::ISODate),
        CsvCell(LayoutName(layout)),
        CsvCell(key),
        bNamed ? CsvCell(CKeyLayout::Of(layout).Legend(char(key[0].unicode()))) : QString(),
        QString::number(tally.nStrikes),
        QString::number(tally.nWrong),
        PercentCell(tally.Accuracy()),
        tally.nTimed > 0 ? QString::number(tally.nTimedMs / tally.nTimed) : QString(),
        tally.nTimed > 0 ? QString::number(tally.KeysPerMinute()) : QString(),
    };
    return fields.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

namespace {

// A table of sums as a CSV file of its own: a byte order mark, the header, a row each.
bool SumsCsv(QSqlDatabase& db, const char* sql, const char* header,
             QString (*rowOf)(const QSqlQuery&), QByteArray& csv, QSqlError& error,
             int64_t* pRows) {
    QSqlQuery query(db);
    if (!RunQuery(query, QString::fromUtf8(sql), {}, error)) return false;
    QString text = QString::fromUtf8(header);
    int64_t nRows = 0;
    for (; query.next(); ++nRows) text += rowOf(query);
    // The text and the row count are handed over before ReadToEnd gives its verdict, so after
    // false they may cover only part of the table.
    csv += QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (pRows) *pRows = nRows;
    return ReadToEnd(query, error);
}

// The columns of kWordRowsSql, in order.
enum WordColumn {
    kWordDay,
    kWordLang,
    kWordText,
    kWordCount,
    kWordStrokes,
    kWordTicks,
    kWordJudged,
    kWordErrors,
    kWordMissed
};
const char* const kWordRowsSql =
    "SELECT day, lang, word, count, strokes, ticks, judged, errors, missed FROM word_day"
    " ORDER BY day, lang, word";
const char* const kWordHeader =
    "날짜,언어,낱말,친 횟수,입력 수,시간(초),타수(분당),판정한 글자,오타,정확도(%),틀린 횟수\r\n";

QString WordRow(const QSqlQuery& q) {
    const int64_t nStrokes = q.value(kWordStrokes).toLongLong();
    const int64_t nTicks = q.value(kWordTicks).toLongLong();
    const int nJudged = q.value(kWordJudged).toInt(), nErrors = q.value(kWordErrors).toInt();
    // The speed is worked out from the summed strokes and ticks, so longer words weigh more than
    // in a mean of single speeds; with no ticks the cell is empty. Every language code but en is
    // written as Korean.
    const QStringList fields{
        QDate::fromJulianDay(q.value(kWordDay).toLongLong()).toString(Qt::ISODate),
        q.value(kWordLang).toString() == QStringLiteral("en") ? QStringLiteral("English")
                                                              : QString::fromUtf8("한글"),
        CsvCell(q.value(kWordText).toString()),
        QString::number(q.value(kWordCount).toLongLong()),
        QString::number(nStrokes),
        QString::number(static_cast<double>(nTicks) / 100, 'f', 2),
        nTicks > 0 ? QString::number(StrokesPerMinute(nStrokes, nTicks)) : QString(),
        QString::number(nJudged),
        QString::number(nErrors),
        PercentCell(AccuracyPercent(nJudged, nErrors)),
        QString::number(q.value(kWordMissed).toLongLong()),
    };
    return fields.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

bool KeyDaysCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error, int64_t* pRows) {
    return SumsCsv(db, kKeyRowsSql, kKeyHeader, KeyRow, csv, error, pRows);
}

bool WordDaysCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error, int64_t* pRows) {
    return SumsCsv(db, kWordRowsSql, kWordHeader, WordRow, csv, error, pRows);
}

bool RecordsCsv(QSqlDatabase& db, QByteArray& csv, QSqlError& error) {
    CCsvRows rows;
    if (!rows.Start(db, error)) return false;
    while (!rows.AtEnd()) {
        // Steps of 1000 rows bound the text held in UTF-16 before it is converted; csv itself
        // still grows to the whole export.
        if (!rows.Next(1000, csv, error)) return false;
    }
    return true;
}
